local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('さて、タムリゼル。あやつが戻る前に、肝心\nなところを聞かせよ。');","KWA();","NAM('カルヴォルン');","MES('貴様が、覚え書きに何を見つけたのかを。');","KWA();","EEN('label2');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
