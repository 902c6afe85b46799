local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s056_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(この人と一緒にいたら、この先に何が待っ\nているんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも私は、この腕を離したくない)');","KWA();","NAM('$OWNER');","NAR('風に乗ったしゃぼん玉が、夕焼けの向こうへ\n消えていった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
