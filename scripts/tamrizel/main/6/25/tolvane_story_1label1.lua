local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('わ、私は、何も……。');","KWA();","NAM('$OWNER');","NAR('みんなの目が、いっせいに私へ向いた気がし\nて、思わずうつむいた。');","KWA();","EEN('label2');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
