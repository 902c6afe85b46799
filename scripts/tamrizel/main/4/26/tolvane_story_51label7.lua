local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('それにしても、あの馬が暴れるとは。');","KWA();","NAM('タムリゼル');","MES('普段は、あんなにおとなしいのに……。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
