local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その言葉に、張りつめていたものがふっとほ\nどけていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった……。');","KWA();","EEN('label8');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
