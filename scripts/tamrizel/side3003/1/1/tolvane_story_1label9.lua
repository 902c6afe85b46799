local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('行っちゃった……。');","KWA();","NAM('$OWNER');","NAR('主の背中は、振り返りもせずに家の中へ消え\nた。娘は小さく首をかしげている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何だろう。お馬さん、知ってる？');","KWA();","EEN('label10');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
