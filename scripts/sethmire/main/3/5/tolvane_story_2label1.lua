local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_sup.png","chara/qk_02_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('とにかく、俺はここがいい。嵐の夜に俺たち\nを入れてくれたのは、この家なんだ。');","KWA();","NAM('セスマイア');","MES('ほかのどこにも、こんな家はねえよ。');","KWA();","EEN('label2');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
