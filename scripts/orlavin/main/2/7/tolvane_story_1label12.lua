local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('上がり框に腰かけて靴を履いていると、背中\nにじっと注がれる視線を感じた。');","KWA();","EEN('label13');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
