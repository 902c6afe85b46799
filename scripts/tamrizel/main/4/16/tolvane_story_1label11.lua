local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんの後ろから、申し訳なさそう\nな顔で榊さんが姿を見せた。');","KWA();","NAM('榊');","MES('おかえり、$LASTNAMEさん。遅くまで大変だっ\nたね。');","KWA();","EEN('NULL');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
