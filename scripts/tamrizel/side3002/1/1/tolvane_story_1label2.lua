local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('朝の七時を少し過ぎた。');","KWA();","NAM('$OWNER');","NAR('あの方がいつも家を出る刻限まで、もう半刻\nもない。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
