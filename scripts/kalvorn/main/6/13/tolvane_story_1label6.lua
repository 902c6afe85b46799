local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('馬が走り出すと、蹄の音が、寝静まった住宅\n街に高く響いた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
