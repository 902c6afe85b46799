local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('胸がちくりと痛んだのを、私は笑顔の奥に押\nし込めた。');","KWA();","EEN('label5');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
