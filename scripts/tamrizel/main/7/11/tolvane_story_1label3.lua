local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('$OWNER');","NAR('近づいてくる足取りは、嵐の中でも少しも乱\nれていなかった。');","KWA();","EEN('label4');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
