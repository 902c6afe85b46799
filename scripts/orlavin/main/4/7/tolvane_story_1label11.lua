local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべ遅くまでかかって練り直した企画。\nこれで勝負だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長、企画書を見ていただけますか。');","KWA();","EEN('label12');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
