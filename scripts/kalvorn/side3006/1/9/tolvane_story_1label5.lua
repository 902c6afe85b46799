local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください！');","KWA();","NAM('$OWNER');","NAR('人混みの向こうに見え隠れする背中を、私は\n小走りで追いかけた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
