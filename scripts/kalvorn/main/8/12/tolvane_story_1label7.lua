local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct69.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの向こうに、四百年前の夜がある)');","KWA();","NAM('$OWNER');","NAR('その先の闇で、赤い炎のようなものが揺れて\nいた。');","KWA();","NAM('$OWNER');","NAR('遠い喊声と、鉄の打ち合う音。');","KWA();","EEN('NULL');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
