local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct142.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('巡り合わせが悪いだけなんだ。');","KWA();","NAM('オルラヴィン');","MES('だから、うつむかないで。君は胸を張ってい\nればいい。');","KWA();","NAM('オルラヴィン');","MES('それでもつらくなったら、僕のことを思い出\nして。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
