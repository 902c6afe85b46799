local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私も同じ考えです。あなたがこれ以上やつれ\nていくのを、見たくはない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなに、心配をかけてたんですね……。');","KWA();","EEN('label11');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
