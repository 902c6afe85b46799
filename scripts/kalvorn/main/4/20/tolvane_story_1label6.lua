local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f5_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f5_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('二人');","MES('……わかったよ。行ってらっしゃい！');","KWA();","EEN('label7');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
