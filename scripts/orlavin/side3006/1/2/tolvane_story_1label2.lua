local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('明日、僕と出かけてほしいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(出かけるって……オルラヴィンさんと、私\nが二人で？)');","KWA();","NAM('オルラヴィン');","MES('バレンタインに、君は心のこもったチョコを\nくれたよね。');","KWA();","EEN('label3');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
