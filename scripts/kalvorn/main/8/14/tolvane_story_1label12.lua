local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('涙がこぼれる前に、私はうつむいた。');","KWA();","NAM('$OWNER');","NAR('足元に、カルヴォルンさんの影が落ちる。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、顔は上げずともよい。そのまま聞\nけ。');","KWA();","NAM('カルヴォルン');","MES('お前は、俺が四百年の果てで見つけた、ただ\n一つの宝だ。');","KWA();","NAM('カルヴォルン');","MES('天下より先に手に入れたいと言うたのは、偽\nりではない。');","KWA();","EEN('label13');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
