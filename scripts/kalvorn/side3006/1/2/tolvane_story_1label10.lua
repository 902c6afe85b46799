local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。三月十四日、ホワイトデー。');","KWA();","NAM('$OWNER');","NAR('春めいた日差しが、屋根の上にやわらかく降\nりそそいでいる。');","KWA();","NAM('$OWNER');","NAR('……そして私は、明け方にようやく眠りにつ\nいたせいで、すっかり寝坊していた。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
