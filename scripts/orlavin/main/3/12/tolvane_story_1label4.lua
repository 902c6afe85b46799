local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなことを、さらっと言わないでほしい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんな、もうお仕事を始めているんですね。');","KWA();","NAM('オルラヴィン');","MES('うん。セスマイアは荷運び、タムリゼルは蓮\n司と書庫へ。カルヴォルンも朝早くにね。');","KWA();","EEN('label5');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
