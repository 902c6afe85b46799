local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('張りつめた空気をほぐしたくて、私はわざと\n明るい声を出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('と、とりあえず、朝ごはんにしませんか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お味噌汁くらいなら、すぐに作れますから。');","KWA();","EEN('label10');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
