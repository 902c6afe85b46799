local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前たち。我らがここにいることを、忘れて\nはおらぬか。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの咳払いに、オルラヴィン\nさんがくすくすと笑う。');","KWA();","EEN('label9');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
