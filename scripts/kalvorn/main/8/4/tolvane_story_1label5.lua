local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct79.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('初めて会った夜、お風呂場で、いきなり私を\n貴様と呼びましたよね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('最初は、なんて怖い人なんだろうって思いま\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、いつの間にか、カルヴォルンさんのい\nる毎日が当たり前になってたんです。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
