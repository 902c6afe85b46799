local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、お待たせしました！');","KWA();","EEN('label13');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
