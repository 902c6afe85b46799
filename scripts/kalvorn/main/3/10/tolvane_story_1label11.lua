local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('揺らぎは、この方のそばで起きています。');","KWA();","NAM('カルヴォルン');","MES('知っておる。');","KWA();","NAM('タムリゼル');","MES('ならば、我らのそばにいる限り、その身に何\nが起きてもおかしくないのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の身に……何かが？)');","KWA();","EEN('label12');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
