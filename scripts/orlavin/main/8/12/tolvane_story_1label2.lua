local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_d_bushi2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('兵');","MES('いたぞ！\u3000オスプレスの嫡男だ！');","KWA();","EEN('label3');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
