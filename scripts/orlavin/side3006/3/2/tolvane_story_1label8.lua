local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('大きな夕日が、遠くの山の端へ静かに沈んで\nいく。');","KWA();","NAM('$OWNER');","NAR('たなびく雲の縁が、金色に光っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんの隣で、この夕焼けを見\nている)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(夢みたい……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きれいですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずっと、見ていたいです。');","KWA();","EEN('NULL');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
