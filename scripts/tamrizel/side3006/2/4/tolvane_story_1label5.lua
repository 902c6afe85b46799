local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、どう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごくおいしいです。ちょっと苦くて、大人\nの味ですね。');","KWA();","NAM('オルラヴィン');","MES('でしょう？\u3000実はね、これには秘密があるん\nだ。');","KWA();","NAM('オルラヴィン');","MES('そのケーキ、タムリゼルが焼いたんだよ。\n$FIRSTNAMEのために。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが！？');","KWA();","EEN('label6');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
