local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あちこち回るうちに、もう夕方。いい企画\nは、何ひとつ浮かばない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まだ誰もやっていない、歴史の切り口。何\nかないかな)');","KWA();","EEN('label5');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
