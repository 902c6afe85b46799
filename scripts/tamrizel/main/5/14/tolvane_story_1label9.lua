local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('見上げると、小さな傘は、ほとんど私のほう\nに傾けられていた。');","KWA();","EEN('label10');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
