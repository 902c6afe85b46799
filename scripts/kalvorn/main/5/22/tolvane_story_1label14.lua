local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、ちょっといいかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん。どうしたんですか？');","KWA();","NAM('榊');","MES('これを届けに来たんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……封筒？');","KWA();","EEN('NULL');"] ]]
function story_1100050022()
	setupResource(a)
	startScript(b)
end
story_1100050022()
