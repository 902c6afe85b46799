local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(この足跡……やっぱり、夢じゃなかったん\nだ)');","KWA();","NAM('$OWNER');","NAR('足跡は、まっすぐ居間のほうへ向かっている\nようだ。');","KWA();","NAM('$OWNER');","NAR('その先から、ゆうべ耳にしたばかりの話し声\nが聞こえる。');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
