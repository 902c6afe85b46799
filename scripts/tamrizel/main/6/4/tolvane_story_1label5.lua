local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s029_t1.jpg","chara/qk_02ca_lg_m.png","chara/qk_02_f8_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('なんだなんだ、夜中に馬が騒いでやがる。');","KWA();","NAM('セスマイア');","MES('……おい、タムリゼル。お前、そこで何やっ\nてんだ。');","KWA();","NAM('$OWNER');","NAR('二階のベランダから、寝ぼけ眼のセスマイア\nさんが身を乗り出していた。');","KWA();","EEN('label6');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
