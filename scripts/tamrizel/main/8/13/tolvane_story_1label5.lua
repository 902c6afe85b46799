local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct46.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(柊カルヴォルン、嵐の夜に城を守り抜き、\nのちに長く国を治める)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その治世は穏やかで、民に慕われた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家臣の一人、タムリゼルは、嵐の夜に姿を\n消し、再び戻ることはなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……書き換わってる)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
