local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('次の日から、編集部は新しい号の締め切りに\n追われ始めた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
