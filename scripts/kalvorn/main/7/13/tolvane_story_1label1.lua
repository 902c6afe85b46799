local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct83.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……ずるいです。今は泣くな、なんて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(泣かないなんて、無理だよ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だって、もう会えないのに)');","KWA();","NAM('$OWNER');","NAR('ぽたりと落ちた涙が、最後の一行の墨をにじ\nませた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
