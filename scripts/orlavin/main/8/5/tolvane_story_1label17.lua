local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_lg_l.png","chara/qk_01_f1_lg_l.png","chara/qk_04ca_lg_r.png","chara/qk_04_f20c_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('湿っぽい話は後にせよ、タムリゼル。');","KWA();","NAM('カルヴォルン');","MES('では、皆。いただくとしよう。');","KWA();","NAM('$OWNER');","NAR('五人の「いただきます」が、ひとつに重なっ\nた。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが騒いで、カルヴォルンさん\nが叱って、タムリゼルさんがため息をつく。');","KWA();","NAM('$OWNER');","NAR('その隣で、オルラヴィンさんが楽しげに笑っ\nている。');","KWA();","EEN('label18');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
