local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_4.jpg"],"sounds":["sound/qk_01_00_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('何を言う。ゆうべ、しばらくここに置くと決\nめたではないか。');","KWA();","STO('0');","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
