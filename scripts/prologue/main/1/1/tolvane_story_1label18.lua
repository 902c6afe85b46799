local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('トーストをかじりながら、ぼんやりと夢のこ\nとを考える。');","KWA();","NAM('貴女');","MES('(鎧を着た四人の男の人……どこかで見たよ\nうな気もするけど)');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
