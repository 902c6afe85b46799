local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('返事は明日でいい。それだけ言い残して、編\n集長は先に会議室を出ていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の、聞き間違いじゃないよね)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
