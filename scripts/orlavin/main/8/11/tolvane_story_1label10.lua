local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('彼女のいた席も、彼女の書いたコラムも、こ\nの世界にはもうないのだろう。');","KWA();","NAM('$OWNER');","NAR('それでも、俺だけは覚えている。');","KWA();","EEN('label11');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
