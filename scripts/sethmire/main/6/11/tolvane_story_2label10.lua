local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct224.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('窓辺に残った最後のしゃぼん玉が、音もなく\nはじけた。');","KWA();","NAM('$OWNER');","NAR('その向こうで、稲妻がひときわ明るく夜空を\n裂いた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
