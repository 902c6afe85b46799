local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('嵐の去った空は、どこまでも高く澄みわたっ\nていた。');","KWA();","NAM('$OWNER');","NAR('四百年の時を越えてきた人が、今、私の腕の\n中にいる。');","KWA();","NAM('$OWNER');","NAR('もう、さよならを言う日は来ない。');","KWA();","NAM('$OWNER');","NAR('私たちはその光の中で、いつまでもそうして\n抱き合っていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
