local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、おにぎりを三つも食べて\nた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった。本当に、よかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、帰る日は、いつか必ず来る)');","KWA();","NAM('$OWNER');","NAR('湯船の中で膝を抱えると、お湯が小さく揺れ\nた。');","KWA();","EEN('label7');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
