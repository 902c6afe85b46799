local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f9c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('眠りなど、戦の間は一刻も取れぬこともあり\nました。大事ありません。');","KWA();","NAM('オルラヴィン');","MES('ここは戦場じゃないよ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんの穏やかな声に、タムリゼ\nルさんは黙って湯のみを置いた。');","KWA();","EEN('label11');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
