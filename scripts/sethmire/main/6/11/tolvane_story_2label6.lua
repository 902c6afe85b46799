local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(今の、庭で感じたのと同じ歪み……？)');","KWA();","NAM('$OWNER');","NAR('まばたきをすると、景色はもう元に戻ってい\nた。');","KWA();","EEN('label7');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
