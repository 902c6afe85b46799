local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんの横顔、初めて会ったあの\n夜より、ずっと遠く見える)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも、ここにいたい)');","KWA();","NAM('$OWNER');","NAR('私は黙って、セスマイアさんの隣で手すりに\nもたれた。');","KWA();","EEN('label2');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
