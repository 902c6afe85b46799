local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あはは……！\u3000今のは、じ、事故ですよ\nね。事故！');","KWA();","NAM('タムリゼル');","MES('……事故、ですか。');","KWA();","EEN('label20');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
