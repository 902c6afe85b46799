local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('川沿いの道は、どこまでもレジャーシートと\n人の波で埋まっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんたち、いい場所は取れたの\nかな)');","KWA();","EEN('label4');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
