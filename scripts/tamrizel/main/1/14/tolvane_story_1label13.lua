local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('おやすみなさい、タムリゼルさん。');","KWA();","NAM('$OWNER');","NAR('返事はなかったけれど、ドアはそっと閉めら\nれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……眠る前に、もう少しだけ資料を読んで\nおこう)');","KWA();","EEN('NULL');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
