local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02ac_lg_r.png","chara/qk_02_f2a_lg_r.png","chara/qk_04ac_lg_l.png","chara/qk_04_f6a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('刻限までは、まだ少しあります。どうか、悔\nいのないように。');","KWA();","NAM('セスマイア');","MES('大将のこと、頼んだぜ。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんとセスマイアさんは、そろっ\nて私に深々と頭を下げた。');","KWA();","EEN('label10');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
