local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct148.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの日、駅前のタクシー乗り場で……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(人混みの向こうに見えたのは、やっぱり編\n集長だったんだ)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
