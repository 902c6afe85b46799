local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その拍子に、あの人の足元が揺れた。');","KWA();","EEN('label4');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
