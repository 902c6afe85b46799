local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct82.jpg"],"sounds":["sound/qk_01_07H_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('「だが、千鳥は必ず帰る。四百年の向こうか\nらでも、お前の名を呼ぼう」');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
