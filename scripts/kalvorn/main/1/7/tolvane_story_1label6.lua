local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('少し考えさせてください。急にそんなことを\n言われても困ります。');","KWA();","NAM('カルヴォルン');","MES('考えるまでもなかろう。答えは初めから一つ\nしかない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一つって……。');","KWA();","NAM('カルヴォルン');","MES('「はい」だ。それ以外の言葉を俺は聞かぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(考える時間をくれる気なんて、最初からな\nかったんだ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('とにかく、会社に電話だけさせてください！');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
