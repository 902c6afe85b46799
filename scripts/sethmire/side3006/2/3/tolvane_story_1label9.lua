local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは、うつむいたまま黙り込ん\nでしまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、顔を上げてください。');","KWA();","EEN('label10');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
