local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f9_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('見ておりません。妙な言いがかりはおやめな\nさい！');","KWA();","NAM('セスマイア');","MES('おっ、耳まで赤くなってるぜ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、見てみろよ。こいつ、照れ\nてやがる。');","KWA();","EEN('label8');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
