local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct69.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの向こうに、四百年前の夜がある)');","KWA();","NAM('$OWNER');","NAR('その先の闇で、赤い炎のようなものが揺れて\nいた。');","KWA();","NAM('$OWNER');","NAR('遠い喊声と、鉄の打ち合う音。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お城が……燃えてる……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんは、あそこへ帰るんだ)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
