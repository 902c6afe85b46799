local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家電売り場へ向かう途中、カルヴォルンさん\nの足が、ぴたりと止まった。');","KWA();","NAM('$OWNER');","NAR('視線の先にあるのは、フロアの一角を占める\nカフェのショーケース。');","KWA();","NAM('$OWNER');","NAR('山のように盛られた、特大パフェの見本だっ\nた。');","KWA();","EEN('label5');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
