local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('引き止める声を背中に聞きながら、私は階段\nを駆け上がった。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
