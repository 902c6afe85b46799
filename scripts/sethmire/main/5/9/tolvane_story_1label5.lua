local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04ca_lg_m.png","chara/qk_04_f7_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お待たせしました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。さっきの刀のこと、聞いて\nもいいですか？');","KWA();","EEN('label6');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
