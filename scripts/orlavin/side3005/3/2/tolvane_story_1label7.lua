local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('溶かしたチョコで、ひと文字ずつ、丁寧に書\nいていく。');","KWA();","NAM('$OWNER');","NAR('途中から、オルラヴィンさんは手元を見ない\nように、窓の外へ顔を向けてくれていた。');","KWA();","EEN('label8');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
