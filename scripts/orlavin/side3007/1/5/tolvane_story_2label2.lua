local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('白玉粉に上新粉、食紅、抹茶、竹串……全部\nそろってます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰ったら、さっそく作りましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お団子作り、なんだか楽しみになってきた)');","KWA();","EEN('label3');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
