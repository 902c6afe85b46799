local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('勘違いするな、$FIRSTNAME。側仕えの帰りが遅\nければ、主が案じるのは当然だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……遅くなって、すみませんでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、さっき通りが騒ぎになってたのは、\n絶対にこの人のせいだ)');","KWA();","EEN('label9');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
