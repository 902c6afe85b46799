local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('気づけば、空にはもう一番星が光っていた。');","KWA();","NAM('$OWNER');","NAR('お馬さんが、早く帰れというように鼻を鳴ら\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もうしばらく、このままでいたいけど)');","KWA();","NAM('$OWNER');","NAR('家の窓から、みんなの笑い声が漏れてくる。');","KWA();","EEN('label12');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
