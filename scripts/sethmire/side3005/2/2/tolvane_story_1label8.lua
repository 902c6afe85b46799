local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは、ハートのひとつを勢いよ\nく口に放り込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ、そんなに思いきり噛んだら……)');","KWA();","NAM('$OWNER');","NAR('みんなが息をのんで、その口元を見守る。');","KWA();","EEN('label9');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
