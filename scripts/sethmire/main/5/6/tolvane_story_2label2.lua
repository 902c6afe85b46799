local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('光の消えたスマホを胸に抱いたまま、私は静\nかに目を閉じた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうか、この時間が、一日でも長く続きま\nすように)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(別れの日なんて、来なければいいのに)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
