local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('窓から差し込む春の日差しが、ぽかぽかと温\nかい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだ、眠くなってきちゃった……)');","KWA();","EEN('label8');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
