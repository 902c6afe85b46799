local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s035_t1.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","FIN('0','0','0');","NAM('セスマイア');","MES('おーい、$FIRSTNAME！\u3000気をつけて行ってくる\nんだぞ！');","KWA();","NAM('オルラヴィン');","MES('帰りを待っているよ、$FIRSTNAME！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっ……二人とも、声が大きいです！');","KWA();","EEN('label10');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
