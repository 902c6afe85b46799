local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('Hey, $LASTNAME！');","KWA();","NAM('$OWNER');","NAR('突き返された企画書には、赤いペンで大きく\nバツがつけられていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('読んでも、もらえなかったんですか。');","KWA();","NAM('男性社員');","MES('The boss can\\'t read this.');","KWA();","NAM('男性社員');","MES('Write it in English, OK?');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
