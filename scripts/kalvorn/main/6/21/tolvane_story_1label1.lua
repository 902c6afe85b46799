local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('すりガラス越しの影は、しばらく動かなかっ\nた。');","KWA();","NAM('$OWNER');","NAR('やがて、静かな声が返ってきた。');","KWA();","EEN('label2');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
