local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……セスマイアさん？)');","KWA();","NAM('$OWNER');","NAR('画面には、見慣れない番号からの知らせが届\nいていた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
