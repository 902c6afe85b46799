local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('目を閉じると、あの人と過ごした日々が次々\nに浮かんできた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
