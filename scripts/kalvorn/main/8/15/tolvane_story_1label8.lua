local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct69.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――どこまでも、落ちていく。上も下も、も\nうわからなかった。');","KWA();","EEN('NULL');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
