local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct21.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('嵐はまだやまないか……。この雨の音は、ど\nこで聞いても変わらないんだね。');","KWA();","NAM('オルラヴィン');","MES('今夜は、あの子の夢でも見られるといいな。');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
