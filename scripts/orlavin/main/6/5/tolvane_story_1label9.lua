local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、あいつは本気だぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんが、そんなことを……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のことを、セスマイアさんに……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、いなくなるつもりなんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人の心は、もう決まってる)');","KWA();","EEN('label10');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
