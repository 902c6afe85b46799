local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s003_t10.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('榊さんが指さした先、フロアの上に、ガラス\n張りの小部屋が光っていた。');","KWA();","EEN('NULL');"] ]]
function story_1100050024()
	setupResource(a)
	startScript(b)
end
story_1100050024()
