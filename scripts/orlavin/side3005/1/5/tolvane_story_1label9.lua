local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(明日は、もう少し早く帰ってこよう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人の時間を、もらいすぎないように)');","KWA();","NAM('$OWNER');","NAR('そう心に決めて、私は冷蔵庫の扉を静かに閉\nめた。');","KWA();","EEN('NULL');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
