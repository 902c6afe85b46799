local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e1_4.jpg"],"sounds":["sound/qk_01_01_09.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('だが、これだけは覚えておけ。俺の前で、二\n度と命を投げ出すようなことを言うな。');","KWA();","STO('0');","EEN('label4');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
