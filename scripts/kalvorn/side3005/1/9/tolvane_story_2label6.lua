local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('はい……！\u3000ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あと一日。明日こそ、絶対に成功させるん\nだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……でも、さっきの腕、すごく温かかった\nな)');","KWA();","NAM('$OWNER');","NAR('台所の明かりの下で、私は小さく拳を握りし\nめた。');","KWA();","EEN('NULL');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
