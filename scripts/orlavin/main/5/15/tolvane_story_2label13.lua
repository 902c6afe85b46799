local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct01.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その頃、私たちを乗せた車は、町外れへと向\nかっていた。');","KWA();","NAM('$OWNER');","NAR('窓の外を流れていくのは、英語の看板の明か\nりばかりだった。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
