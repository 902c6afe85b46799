local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('湯上がりに居間をのぞくと、セスマイアさん\nが床に正座させられていた。');","KWA();","EEN('label8');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
