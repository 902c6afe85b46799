local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('レジでお会計を済ませて、本の入った袋をタ\nムリゼルさんに手渡した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、どうぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(受け取る手つきが、すごく丁寧だった)');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
