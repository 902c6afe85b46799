local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('――夜明け前。嵐は、いっそう激しさを増し\nていた。');","KWA();","NAM('$OWNER');","NAR('門の前では、あの馬が、鞍を置かれて待って\nいた。');","KWA();","EEN('label2');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
