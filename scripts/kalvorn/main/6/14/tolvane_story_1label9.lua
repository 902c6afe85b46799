local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s013_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(倉庫って、ここかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(反物の見本……奥の棚って言ってたよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれ？\u3000誰かいる)');","KWA();","EEN('label10');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
