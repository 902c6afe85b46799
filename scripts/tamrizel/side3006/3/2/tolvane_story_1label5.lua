local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('夢中になって刷毛を動かしていると、途中で\n手元が狂ってしまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、逆向きに……。');","KWA();","EEN('label6');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
