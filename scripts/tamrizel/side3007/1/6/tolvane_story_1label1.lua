local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('帰り道は、桜並木の下を通ることにした。');","KWA();","NAM('$OWNER');","NAR('見上げると、枝いっぱいの花が、青い空を薄\n紅に縁どっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(夢で見た並木道と、ちょっと似てる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、お米、重くないですか？');","KWA();","EEN('label2');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
