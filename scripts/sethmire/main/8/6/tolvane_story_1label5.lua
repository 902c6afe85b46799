local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct239.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('おはよう、$FIRSTNAMEちゃん！\u3000ほら、川まで\n走ろうぜ。');","KWA();","NAM('セスマイア');","MES('朝の風は気持ちいいだろ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
