local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕のいないあいだ、家を頼むよ、家主さん。');","KWA();","NAM('オルラヴィン');","MES('それに、窓辺の誰かさんのことも、ね。');","KWA();","NAM('オルラヴィン');","MES('仲直りするなら、今夜がいい。こんな夜は、\n人を素直にするから。');","KWA();","EEN('label11');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
