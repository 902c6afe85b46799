local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(行かないでって、言いたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、私のために帰るって言ってくれてい\nるのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(引き止めれば、あの人を困らせるだけ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私は、どうしたらいいんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せめて最後まで、笑っていたい)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
