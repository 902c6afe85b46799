local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('エスカレーターを下りた先は、甘い匂いの満\nちる食品売り場だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……！');","KWA();","EEN('label7');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
