local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('外套の下で、鎧が冷たく鳴った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(夢じゃない。あの人が、本当にここにいて\nくれる)');","KWA();","EEN('label13');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
