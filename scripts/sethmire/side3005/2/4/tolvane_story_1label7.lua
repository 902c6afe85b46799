local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんはさっそく包みを開けると、\nチョコを口に放り込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうですか？');","KWA();","EEN('label8');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
