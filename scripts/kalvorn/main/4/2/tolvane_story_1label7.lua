local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……苦い。だが、目が冴える。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('夜はまだ長いですから！\u3000どうぞ、ゆっくり\n読んでください。');","KWA();","NAM('$OWNER');","NAR('紙をめくる乾いた音だけが、静まり返った居\n間に小さく響いた。');","KWA();","EEN('NULL');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
