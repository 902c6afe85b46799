local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('もう……せめて着替えさせてください。');","KWA();","NAM('$OWNER');","NAR('縁側に下ろされると、ひんやりした朝の空気\nが頬を撫でた。');","KWA();","NAM('$OWNER');","NAR('東の空は淡い桃色に染まって、若木の葉先で\nは、ゆうべの雨のしずくが光っている。');","KWA();","EEN('label5');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
