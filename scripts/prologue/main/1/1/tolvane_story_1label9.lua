local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct07.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('？？？');","MES('申し上げます！\u3000北の山に、敵方の松明が！');","KWA();","NAM('？？？');","MES('その数、およそ三千！\u3000まっすぐこちらへ向\nかっております！');","KWA();","NAM('？？？');","MES('嵐を待たずに仕掛けてくるつもりか……！');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
