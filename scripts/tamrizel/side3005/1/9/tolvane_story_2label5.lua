local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(え……今、何て)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(楽しみにって、それって……)');","KWA();","NAM('$OWNER');","NAR('聞き返す前に、タムリゼルさんの足音は廊下\nの奥へ遠ざかっていった。');","KWA();","EEN('NULL');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
