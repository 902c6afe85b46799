local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺が守りたかったのは城ではない。城下で飯\nを炊き、笑って暮らす者たちだ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
