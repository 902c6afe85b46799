local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言い返す言葉も見つからないまま、私は去っ\nていく編集長の背中を見送った。');","KWA();","EEN('label3');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
