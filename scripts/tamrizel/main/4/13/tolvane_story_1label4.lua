local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それに、本人は帰る道を探すことで、手一杯\nだったからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、寂しかったんでしょうか。');","KWA();","NAM('オルラヴィン');","MES('本当は、一番に祝ってほしかったのは、タム\nリゼルなんだけどね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……それって)');","KWA();","EEN('label5');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
