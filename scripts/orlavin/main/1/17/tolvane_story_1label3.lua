local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('オルラヴィン');","MES('$FIRSTNAME、まだ起きてる？\u3000よかったら、君\nと話がしたいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ひゃっ！？\u3000オルラヴィンさん……！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい！\u3000起きてます。こんな時間に、ど\nうしたんですか？');","KWA();","EEN('label4');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
