local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(次は、何をお願いしよう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、全部使っちゃうのは、もったいない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、この券って、期限はあるん\nですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('たとえば、来年のホワイトデーまでに使い切\nる、とか。');","KWA();","NAM('$OWNER');","NAR('聞いてみると、タムリゼルさんは少し考え込\nんだ。');","KWA();","EEN('label6');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
