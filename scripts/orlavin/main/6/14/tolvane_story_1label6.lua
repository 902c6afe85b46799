local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct180.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('お前、本当にそれでいいのかよ。');","KWA();","NAM('セスマイア');","MES('家主さんを泣かせて帰るなんて、俺は許さね\nえからな。');","KWA();","NAM('$OWNER');","NAR('話を聞いているだけで、その光景が目に浮か\nぶようだった。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
