local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家の前まで来ると、窓という窓が真っ暗だっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜も、誰も帰っていないんだ)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
