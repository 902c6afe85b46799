local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('社長と向かい合って、タムリゼルさんは背筋\nを伸ばしてソファに座り直した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、ここにいていいのかな)');","KWA();","NAM('$OWNER');","NAR('お茶を出し終えた私は、部屋の隅で盆を抱え\nたまま、出ていく機会を逃していた。');","KWA();","EEN('label2');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
