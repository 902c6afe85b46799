local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s143_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんはヘッドホンの片方を耳から\n外して、私のほうへ差し出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……え？)');","KWA();","NAM('$OWNER');","NAR('一本のコードでつながった、左と右。私が右\nを、セスマイアさんが左を。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(肩が、触れそう)');","KWA();","EEN('label18');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
