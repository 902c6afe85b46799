local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('皆、聞け。ここがどこであれ、我らには雨露\nをしのぐ場所が要る。');","KWA();","NAM('カルヴォルン');","MES('よって今宵より、この屋敷を我らの本陣とす\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと待ってください！\u3000ここは、私の家\nです！');","KWA();","EEN('label14');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
