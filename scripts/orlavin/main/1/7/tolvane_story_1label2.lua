local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……って、ちょっと待って。今、何時？)');","KWA();","NAM('$OWNER');","NAR('枕元の時計に目をやると、家を出る時刻まで\nあと二十分しかなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、着替えるので部屋から出\nてください！');","KWA();","EEN('label3');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
