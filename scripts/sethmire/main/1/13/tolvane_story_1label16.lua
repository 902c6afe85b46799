local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_4.jpg"],"sounds":["sound/qk_02_01_13.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('そっか。ごまかさずに答えてくれるところ、\n君らしくていいな。');","KWA();","STO('0');","CSK('2');","EEN('NULL');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
