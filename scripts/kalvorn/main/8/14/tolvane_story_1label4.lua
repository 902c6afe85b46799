local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct86.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('カルヴォルン');","MES('天下よりも先に、手に入れたいものがある。');","KWA();","NAM('カルヴォルン');","MES('……お前だ、$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('覚えておけ。俺は、欲しいものは必ず手に入\nれる。');","KWA();","EEN('label5');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
