local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そう言い残して、軽やかな足取りで部屋を出\nていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、待ってください！\u3000台所の使い方、わ\nかりますか！？');","KWA();","EEN('label5');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
