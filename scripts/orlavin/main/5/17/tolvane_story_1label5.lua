local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('二人そろって、波の中へ倒れ込んだ。');","KWA();","EEN('label6');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
