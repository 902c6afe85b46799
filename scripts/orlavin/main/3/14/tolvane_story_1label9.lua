local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct147.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('住民票……。氏名、楠オルラヴィン……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ、オルラヴィンさんの名前ですよね。');","KWA();","NAM('オルラヴィン');","MES('うん。この時代で、僕が僕だっていう大事な\n証だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、こんなもの、どうやって……。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
