local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('呼び出しのボタンを押すと、上の階から箱の\n降りてくる音がした。');","KWA();","EEN('label11');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
