local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社に着いたのは、始業時刻ぎりぎりのこと\nだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんたち、今ごろ何をしてるん\nだろう)');","KWA();","NAM('$OWNER');","NAR('家のことが気になりながらも、私は机に積ま\nれた資料の山に手を伸ばした。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
