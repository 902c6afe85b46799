local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('いいじゃないか、タムリゼル。時が移れば、\n装いも変わるものだよ。');","KWA();","NAM('オルラヴィン');","MES('それに、この絵の女人たちは、皆楽しそうな\n顔をしている。');","KWA();","NAM('オルラヴィン');","MES('好きな装いで笑っていられるなら、きっとい\nい世なんだと思うな。');","KWA();","EEN('NULL');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
