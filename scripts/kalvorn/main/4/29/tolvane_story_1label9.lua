local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct55.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('唇に、温かいものがそっと重なった。');","KWA();","NAM('$OWNER');","NAR('足元の街並みが、いくつもの光の粒になって\n浮かび上がってくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、今……カルヴォルンさんと……)');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
