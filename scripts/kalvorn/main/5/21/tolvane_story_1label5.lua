local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAMEが、新しい書物づくりの役目を仰せ\nつかった。');","KWA();","EEN('label6');"] ]]
function story_1100050021()
	setupResource(a)
	startScript(b)
end
story_1100050021()
