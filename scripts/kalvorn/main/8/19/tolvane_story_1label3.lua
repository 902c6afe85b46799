local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct89.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('愚か者め。');","KWA();","NAM('カルヴォルン');","MES('俺が、どれほどの思いでお前を置いてきたと\n思うておる。');","KWA();","NAM('カルヴォルン');","MES('二度と会えぬと、覚悟しておった。');","KWA();","NAM('カルヴォルン');","MES('それを、お前は……。');","KWA();","EEN('label4');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
