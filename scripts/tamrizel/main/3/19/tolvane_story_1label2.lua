local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('とんとん、と控えめに部屋の戸が叩かれた。');","KWA();","NAM('$OWNER');","NAR('目覚まし時計を見ると、いつもより三十分も\n寝過ごしている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はーい、今起きます……！');","KWA();","EEN('label3');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
