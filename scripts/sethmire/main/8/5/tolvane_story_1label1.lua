local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……読もう。みんなが、最後に残してくれ\nた言葉だもの)');","KWA();","NAM('$OWNER');","NAR('私は、一通目の封を切った。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
