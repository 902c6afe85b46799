local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('鋭い音がひとつ響いて、タムリゼルさんの木\n刀が宙に舞った。');","KWA();","EEN('label8');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
