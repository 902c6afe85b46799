local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_4.jpg"],"sounds":["sound/qk_02_01_17.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('つまり、俺は$FIRSTNAMEちゃんのことが、けっ\nこう好きってこと。……なーんてな。');","KWA();","STO('0');","EEN('label5');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
