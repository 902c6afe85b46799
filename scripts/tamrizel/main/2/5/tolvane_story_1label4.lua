local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct97.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。刀を持った男の人が四人もい\nるなんて知られたら……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日には、町じゅうの噂になっちゃう！)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
