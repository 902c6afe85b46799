local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('それは、私も同じです。');","KWA();","NAM('$OWNER');","NAR('振り返った私に、もう一度、あの人の唇が重\nなった。');","KWA();","NAM('$OWNER');","NAR('さっきよりも長く、確かめ合うような口づけ\nだった。');","KWA();","EEN('label12');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
