local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('少しは、気が晴れましたか。$LASTNAME殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……あれ？\u3000今、名前で……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(初めて、そう呼んでくれた)');","KWA();","EEN('label10');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
