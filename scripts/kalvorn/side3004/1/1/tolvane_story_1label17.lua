local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s013_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カフェへ向かって歩き出した、ちょうどその\n時だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさん？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(急に立ち止まって、どうしたんだろう)');","KWA();","EEN('label18');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
