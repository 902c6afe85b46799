local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e3_4.jpg"],"sounds":["sound/qk_01_07SH_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('俺の妻になれ。');","KWA();","NAM('$OWNER');","NAR('まっすぐな言葉が、胸の奥まで届いた。');","KWA();","STO('0');","EEN('label17');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
