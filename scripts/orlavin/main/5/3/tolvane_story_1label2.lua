local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(書きためた企画の案なら、鞄の中にある)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長に何を言われても、今日は引かない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんに、いい報告ができるよ\nうに)');","KWA();","NAM('$OWNER');","NAR('廊下に出ると、居間のほうからにぎやかな声\nが聞こえてきた。');","KWA();","EEN('label3');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
