local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('火はコンロのつまみを回すとつきますから、\n気をつけて！');","KWA();","NAM('$OWNER');","NAR('足音が止まり、オルラヴィンさんが戸口から\nひょいと顔をのぞかせた。');","KWA();","EEN('label6');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
