local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……ふん。ならば今日は見送ってやる。考え\nた末の答えは、帰ってから聞かせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰ってから、って……これ、先送りにした\nだけだよね)');","KWA();","EEN('label13');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
