local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('シャッターを切る音が、何度も波音に混じっ\nて響いた。');","KWA();","EEN('label10');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
