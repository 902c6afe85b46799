local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ほら、冷めないうちに食べよう、$FIRSTNAMEさ\nん。');","KWA();","NAM('オルラヴィン');","MES('君がおいしそうに食べる顔、好きなんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いただきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……おいしい。すごく、おいしいです。');","KWA();","EEN('label11');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
