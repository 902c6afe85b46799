local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば我らは、この地に骨を埋める覚悟もし\nておく。');","KWA();","NAM('カルヴォルン');","MES('探すことはやめぬ。だが、明日の飯の心配も\nせねばならん。それだけのことだ。');","KWA();","EEN('label15');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
