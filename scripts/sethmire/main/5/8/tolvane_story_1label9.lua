local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_lg_l.png","chara/qk_03_f2_lg_l.png","chara/qk_d_man3_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('呼ばれちゃった。今夜も遅くなるから、夕飯\nは先に食べていてね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お仕事、頑張ってください。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
