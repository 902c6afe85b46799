local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('私の制止も聞かず、カルヴォルンさんは大股\nで廊下を進んでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと、待ってください！\u3000せめて刀は置\nいていってください！');","KWA();","NAM('カルヴォルン');","MES('断る。');","KWA();","EEN('label4');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
