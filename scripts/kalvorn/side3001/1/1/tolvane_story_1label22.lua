local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('屋敷の上には、変わらず静かな夜が広がって\nいる。');","KWA();","NAM('$OWNER');","NAR('この世に来て初めて、俺は何ひとつ案じるこ\nとなく目を閉じた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
