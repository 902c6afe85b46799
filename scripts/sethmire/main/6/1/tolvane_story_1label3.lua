local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('屋敷の庭の小道は、宴の明かりから離れるに\nつれて、少しずつ暗くなっていった。');","KWA();","NAM('$OWNER');","NAR('植え込みの向こうから、帰っていく客人たち\nの車の音が聞こえる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('静かですね。さっきまでの騒ぎが、嘘みたい\nです。');","KWA();","EEN('label4');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
