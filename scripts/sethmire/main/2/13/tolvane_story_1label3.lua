local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('駅からの道を並んで歩くうちに、空はすっか\nり暗くなっていた。');","KWA();","EEN('label4');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
