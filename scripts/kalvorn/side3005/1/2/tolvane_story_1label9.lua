local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('三人は顔を見合わせると、そろって肩をすく\nめてみせた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(引き下がるの、早すぎない……？)');","KWA();","EEN('label10');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
