local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕らは、もう覚悟を決めたよ。家主さんも、\n最後まで聞いてあげて。');","KWA();","EEN('label12');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
