local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('雑誌を作るのは、子どもの頃からの夢です。');","KWA();","NAM('$OWNER');","NAR('ぎゅっと手を握りしめて、顔を上げる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、もうしばらく、あそこで頑張ってみ\nたいんです。自分の居場所を作れるように。');","KWA();","EEN('label7');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
