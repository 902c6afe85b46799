local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ほら、早く。君の分の杯も、持っていくとい\nい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。行ってきます。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
