local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e1_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('頭が真っ白になり、指一本動かせなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして……どうして、振りほどけないの)');","KWA();","EEN('label22');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
