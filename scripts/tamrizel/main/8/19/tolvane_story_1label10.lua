local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_01ad_up.png","chara/qk_01_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('書物に記されておったとおりにな。');","KWA();","NAM('カルヴォルン');","MES('タムリゼルの分まで、我らが働くのだ。');","KWA();","EEN('label11');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
