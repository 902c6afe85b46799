local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長の足音が遠ざかっても、私はその場か\nら一歩も動けなかった。');","KWA();","EEN('label7');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
