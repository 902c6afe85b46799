local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……私がいるせいで、あの人が\n思うように戦えない)');","KWA();","NAM('$OWNER');","NAR('刃と刃の打ち合う音が、濡れた野原いっぱい\nに鳴り響く。');","KWA();","EEN('label9');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
