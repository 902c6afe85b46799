local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('もう一度、我が手の者として仕えよ。');","KWA();","NAM('カルヴォルン');","MES('だが、貴様を斬る約束など、俺はせん。');","KWA();","NAM('カルヴォルン');","MES('そのような約束をせずとも、貴様は俺を裏切\nらぬ。');","KWA();","EEN('label4');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
