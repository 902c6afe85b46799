local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct153.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('君は、つらいことがあっても一人で抱え込み\nそうだから。');","KWA();","NAM('オルラヴィン');","MES('一人で頑張りすぎないで。僕は、いつだって\n君の味方だよ。');","KWA();","EEN('label6');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
