local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('日曜日の朝の庭に、優しい春風が吹きぬけて\nいく。');","KWA();","NAM('$OWNER');","NAR('祖母の花壇では、小さな双葉たちが、朝露に\nきらきらと光っていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
