local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct241.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('笑えるやつは、しぶとく生き残る。');","KWA();","NAM('セスマイア');","MES('だから笑ってろよ、$FIRSTNAMEちゃん。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
