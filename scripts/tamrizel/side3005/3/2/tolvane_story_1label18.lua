local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('頭の上で、本が崩れ落ちる音がする。');","KWA();","NAM('$OWNER');","NAR('私はタムリゼルさんの胸の中で、ぎゅっと目\nをつぶった。');","KWA();","EEN('NULL');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
