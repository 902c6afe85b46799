local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f4c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('……家主殿、遅れますよ。早く行きなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの耳、ちょっと赤い)');","KWA();","EEN('label10');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
