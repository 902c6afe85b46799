local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('それじゃ、さっそくいただきますね。');","KWA();","NAM('$OWNER');","NAR('私はハートのひとつを、指先でそっとつまみ\n上げた。');","KWA();","EEN('label14');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
