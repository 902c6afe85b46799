local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その一言は、ゲラに入ったどの赤よりも深く\n胸に刺さった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……書き直します。');","KWA();","EEN('label8');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
