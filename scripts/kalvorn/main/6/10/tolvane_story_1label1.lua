local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g22_s006_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(新しい戦……カルヴォルンさんの言い方だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日から新しい職場。みんなが帰るまで、\nあと六日なのに)');","KWA();","EEN('label2');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
