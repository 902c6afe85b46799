local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(楠オルラヴィン。自分で選んだ、この時代\nの名前)');","KWA();","EEN('label2');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
