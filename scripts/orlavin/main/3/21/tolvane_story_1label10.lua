local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_sup.png","chara/qk_03_f19_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめん。もっと早く来ていればよかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな、来てくれただけで……。');","KWA();","EEN('label11');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
