local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('布団から起き上がると、膝の包帯が目に入っ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれ……もう、ほとんど痛くない。');","KWA();","NAM('$OWNER');","NAR('包帯をほどいてみると、傷口は薄いかさぶた\nになっていた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
