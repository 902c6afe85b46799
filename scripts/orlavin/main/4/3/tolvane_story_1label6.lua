local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('目を覚ますと、隣にオルラヴィンさんの姿は\nなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……いない。いつの間に、部屋に戻ったん\nだろう)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
