local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g36_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('やがてスクリーンに光がともり、静かに映画\nが始まった。');","KWA();","NAM('$OWNER');","NAR('肘掛けの上で重なった手のぬくもりに、私は\n何度も気を取られてしまった。');","KWA();","EEN('NULL');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
