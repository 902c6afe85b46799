local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('はいはい。じゃあ、二人とも気をつけて。');","KWA();","NAM('タムリゼル');","MES('参りましょう。駅までお送りします。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
