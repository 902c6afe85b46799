local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、お昼に付き合わせてすみません。');","KWA();","EEN('label12');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
