local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんの頭の中は、もうチョコレー\nトのことでいっぱいらしい。');","KWA();","NAM('$OWNER');","NAR('居間の隅では、オルラヴィンさんが面白そう\nにこちらを眺めていた。');","KWA();","EEN('label3');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
