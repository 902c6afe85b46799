local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct17.jpg"],"sounds":["sound/qk_01_00_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('頼む。しばしの間でいい、我らをここに置い\nてくれ。');","KWA();","STO('0');","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
