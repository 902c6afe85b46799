local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g34_s012_t3.jpg","chara/qk_03a_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('塔は、駅の向こうだったね。');","KWA();","EEN('label14');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
