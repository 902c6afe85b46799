local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f5_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f8c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('家主殿の、部屋に……！');","KWA();","NAM('オルラヴィン');","MES('話をしていただけだよ。僕の昔の話をね。');","KWA();","NAM('オルラヴィン');","MES('生まれた家のことも、背負ってきた名前のこ\nとも。');","KWA();","NAM('オルラヴィン');","MES('全部、話した。');","KWA();","EEN('label4');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
