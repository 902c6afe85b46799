local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……どうかな。口に合うといいんだけど。');","KWA();","NAM('オルラヴィン');","MES('この時代の人には、味が薄く感じられるかも\nしれないね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ、すごくおいしいです！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('優しい味で、心がほどけるみたいです。');","KWA();","EEN('label8');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
