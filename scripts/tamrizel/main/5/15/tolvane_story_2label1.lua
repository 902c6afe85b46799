local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04bc_sup.png","chara/qk_04_f4c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('着きましたよ、$LASTNAME殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？\u3000あ……もう、家の前……。');","KWA();","NAM('$OWNER');","NAR('気づけば、見慣れた門が目の前にあった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう少しだけ、歩いていたかった)');","KWA();","EEN('label2');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
