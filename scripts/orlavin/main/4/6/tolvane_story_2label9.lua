local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは、電車がホームに滑り込\nんでくるまで私を離さなかった。');","KWA();","NAM('$OWNER');","NAR('吹き抜ける夕方の風も、その腕の中では冷た\nくなかった。');","KWA();","EEN('NULL');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
