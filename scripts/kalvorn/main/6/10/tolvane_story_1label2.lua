local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g22_s006_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('編集長。カルヴォルン殿のこと、宴でどうご\n覧になりました？');","KWA();","EEN('label3');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
