local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺が、俺じゃなくなるのが怖かったんだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。セスマイアさん自身のことは、少しも\n怖くありません。');","KWA();","NAM('セスマイア');","MES('……ずっと、嫌われたと思ってた。そればっ\nかり考えてたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嫌いになんて、なるはずないです。');","KWA();","EEN('label9');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
