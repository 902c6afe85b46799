local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、玄関の戸が静かに開く音がした。');","KWA();","EEN('label2');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
