local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('店の周りを探しながら坂道を上っていくと、\n町を見下ろす道に出ていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう……いったい、どこに行っちゃったん\nだろう)');","KWA();","EEN('NULL');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
