local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('読み終えたとたん、思わず笑いがこぼれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ……。「うまい飯を頼む」って……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(励まされてるのか、催促されてるのか、わ\nからないよ)');","KWA();","NAM('$OWNER');","NAR('笑っているはずなのに、目の前がにじんでい\nく。');","KWA();","NAM('$OWNER');","NAR('私は手紙を胸に抱いたまま、枕に顔をうずめ\nて泣いた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
