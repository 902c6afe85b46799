local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('サイレンが、駅の方角へ遠ざかっていく。気\nづけば、セスマイアさんの姿もない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(助かった……。でも、セスマイアさんはど\nこへ？)');","KWA();","EEN('label8');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
