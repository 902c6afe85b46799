local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(歌は、もっと上……屋根裏のほうから聞こ\nえてくる)');","KWA();","NAM('$OWNER');","NAR('薄暗い廊下の先に、見慣れない装束の人影が\n三つ、並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれは……お城の装束？)');","KWA();","EEN('label3');"] ]]
function story_1100060022()
	setupResource(a)
	startScript(b)
end
story_1100060022()
