local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('……困ったな。');","KWA();","NAM('オルラヴィン');","MES('今日の撮影、皆が何を言っているのか、まる\nでわからない。');","KWA();","EEN('label5');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
