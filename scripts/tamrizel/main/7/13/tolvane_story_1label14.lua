local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct84.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":["sound/qk_05_07H_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('榊');","MES('離れていても、同じ空の下にいる。それだけ\nで、人は前を向けるものだね。');","KWA();","NAM('榊');","MES('少なくとも、俺はそう信じている。');","KWA();","STO('0');","EEN('label15');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
