local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('心配をかけてごめんね、$LASTNAMEさん。');","KWA();","EEN('label12');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
