local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました！');","KWA();","NAM('$OWNER');","NAR('返事は、なかった。');","KWA();","NAM('$OWNER');","NAR('出迎えの声もなく、玄関の明かりだけが、ぽ\nつんとついていた。');","KWA();","EEN('label9');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
