local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('遅くなった夕飯を、私たちは六人で囲むこと\nになった。');","KWA();","EEN('NULL');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
