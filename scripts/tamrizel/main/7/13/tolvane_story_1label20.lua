local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_02ea_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_03ea_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('何年かかるんだか、見当もつかねえ。');","KWA();","NAM('オルラヴィン');","MES('四百年先まで届く歌なんだろう？\u3000急かすの\nは、かわいそうだよ。');","KWA();","NAM('オルラヴィン');","MES('僕は、ゆっくりでいいと思うな。');","KWA();","EEN('label21');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
