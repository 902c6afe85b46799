local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('屋台の道を抜けて、私たちはまた土手の上へ\n戻ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(風車が、風でからから鳴ってる)');","KWA();","EEN('label19');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
