local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('鞄の中には、ゆうべ印刷した原稿の控えが、\nしっかりと入っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大丈夫。これは、私の言葉で書いたもの)');","KWA();","EEN('label3');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
