local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(笑い声……みんな、まだ起きてるんだ)');","KWA();","NAM('$OWNER');","NAR('靴を脱いで戸を開けたとたん、ぱん、と大き\nな音が弾けた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
