local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさんは、どう思った？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ど、どうって……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(名前は聞こえなかったし……あれって、誰\nのこと？)');","KWA();","EEN('label5');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
