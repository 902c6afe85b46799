local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……朝から騒がしいと思えば。やはりここに\nいましたか、オルラヴィン。');","KWA();","NAM('タムリゼル');","MES('家主殿の寝所に入り浸るなど、いささか慎み\nに欠けますよ。');","KWA();","EEN('label5');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
