local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct84.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":["sound/qk_05_07H_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('榊');","MES('あの人たちの、その後を。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label17');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
