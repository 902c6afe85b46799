local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_d_top_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('社長');","MES('それで、今日はどういったご用件で……？');","KWA();","EEN('label4');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
