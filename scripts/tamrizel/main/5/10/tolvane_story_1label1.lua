local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('部長、来月分の備品の発注、終わりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(総務部に来て、今日で三日目)');","KWA();","NAM('$OWNER');","NAR('慣れない伝票の束にも、少しずつ手が追いつ\nくようになってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集部のことは、なるべく考えないように\nしてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、今日も図書館かな)');","KWA();","EEN('label2');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
