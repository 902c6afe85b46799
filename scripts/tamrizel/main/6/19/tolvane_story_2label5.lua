local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('みんなが卓袱台を囲んで座ると、居間の空気\nが、ぴんと張りつめた。');","KWA();","EEN('label6');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
