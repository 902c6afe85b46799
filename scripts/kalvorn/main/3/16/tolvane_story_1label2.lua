local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct32.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('『これを読んで何かを思う人は、一人もいな\nいでしょうね』――あの言葉が離れない。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
