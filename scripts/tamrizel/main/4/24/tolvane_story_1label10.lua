local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('城の天守から見た月も、これと同じ形をして\nおりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('四百年たっても、月は変わらないんですね。');","KWA();","EEN('label11');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
