local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('どしんっ！');","KWA();","NAM('$OWNER');","NAR('勢いあまって、セスマイアさんは私を抱えた\nまま、ベランダに尻もちをついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いたた……。');","KWA();","EEN('label8');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
