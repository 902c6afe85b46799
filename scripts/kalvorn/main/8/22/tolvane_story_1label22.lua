local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s177_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f8_up.png"],"sounds":["sound/qk_01_07SH_12.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('四百年先の書物の知恵も、この世で役に立つ\nものだ。');","KWA();","STO('0');","EEN('label23');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
