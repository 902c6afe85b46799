local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s038_t1.jpg","chara/qk_01bb_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺にもわからん。昨日までは、言葉の通じた\n相手だぞ。');","KWA();","EEN('label9');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
