local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。中で食べましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(残念だけど、しかたないか)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お馬さん、またあとでね。');","KWA();","EEN('label11');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
