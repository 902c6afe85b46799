local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('駅へ向かう坂道を下りながら、私は握りしめ\nたスマホに目を落とした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行ってらっしゃいませ、か。なんだかくす\nぐったいな)');","KWA();","EEN('NULL');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
