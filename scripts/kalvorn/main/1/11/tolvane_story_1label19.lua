local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e1_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は渾身の力で、その胸を突き飛ばした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何するんですか……！');","KWA();","EEN('label20');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
