local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('これで、やっと静かになったね。');","KWA();","EEN('label9');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
