local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('連れていってください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も、ついていきます。四百年前でも、どこ\nへでも。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんのいない家なんて、城じゃ\nありません。');","KWA();","EEN('label2');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
