local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('実はね、皿洗いが好きなんだ。水の音を聞い\nていると、落ち着くんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんが、皿洗いを……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(意外……。でも、オルラヴィンさんらしい\n気もする)');","KWA();","EEN('label14');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
