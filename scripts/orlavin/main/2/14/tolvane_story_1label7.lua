local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから、どれくらいたっただろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだ……言葉が全然まとまらない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このままじゃ、朝までに間に合わないかも)');","KWA();","NAM('$OWNER');","NAR('パソコンの画面をにらんだまま、私は大きな\nため息をついた。');","KWA();","EEN('label8');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
