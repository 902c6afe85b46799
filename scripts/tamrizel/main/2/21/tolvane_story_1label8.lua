local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('詫びは要りません。ただ、ひとつ伺いたい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんは、私を心配して来てくれただけなん\nです。');","KWA();","NAM('タムリゼル');","MES('蓮司。なぜ、この方に素性を隠したのです。');","KWA();","NAM('榊');","MES('話したところで、信じてはもらえないと思い\nました。皆様に会うまでは。');","KWA();","EEN('label9');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
