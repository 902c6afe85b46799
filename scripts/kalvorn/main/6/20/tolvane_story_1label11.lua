local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","NAM('$OWNER');","NAR('すりガラスの向こうで、扉に映る影がわずか\nに揺れた。');","KWA();","EEN('NULL');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
