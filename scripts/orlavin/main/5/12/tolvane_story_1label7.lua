local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……。');","KWA();","NAM('$OWNER');","NAR('閉じた戸の向こうで、足音が遠ざかっていっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もし僕がいなくなっても、なんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、あんなことを言ったんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸の奥が、ざわざわする)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
