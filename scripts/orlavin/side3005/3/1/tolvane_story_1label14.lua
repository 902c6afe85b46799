local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出された手を取って、私はベッドから立\nち上がった。');","KWA();","NAM('$OWNER');","NAR('机の上の薔薇が、朝の光の中で揺れていた。');","KWA();","EEN('NULL');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
