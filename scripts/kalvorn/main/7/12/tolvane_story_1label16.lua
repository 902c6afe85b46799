local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct83.jpg"],"sounds":["sound/qk_01_07H_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('「$FIRSTNAME。お前を、生涯の誇りとする。柊\nカルヴォルン」');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
