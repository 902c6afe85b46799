local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(金曜……約束の日の、前の日だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大丈夫。いつもどおりって、約束したんだ\nから)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
