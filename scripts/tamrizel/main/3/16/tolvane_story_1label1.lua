local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなに任せる、か。本当に、自分のこと\nには無頓着なんだから)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それとも、それどころじゃないくらい、帰\nる道のことで頭がいっぱいなのかな)');","KWA();","EEN('label2');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
