local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋に戻って机に向かい、書きかけの原稿の\n続きに取りかかった。');","KWA();","NAM('$OWNER');","NAR('ペンを走らせていると、コンコン、と扉を叩\nく音が小さく響いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、どうぞ。');","KWA();","EEN('label13');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
