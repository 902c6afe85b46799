local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s035_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('月曜日、午前七時四十分。よく晴れた、週の\n始まりの朝だった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
