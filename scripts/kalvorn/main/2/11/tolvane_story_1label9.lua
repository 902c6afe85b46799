local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(お願いだから、今だけは黙っていてくださ\nい……！)');","KWA();","NAM('$OWNER');","NAR('祈るような気持ちで見上げると、カルヴォル\nンさんは不満げに眉を寄せていた。');","KWA();","EEN('NULL');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
