local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('この前の撮影では、この人とも普通に話せて\nいたのに。');","KWA();","NAM('オルラヴィン');","MES('……僕の耳が、おかしくなったのかな。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
