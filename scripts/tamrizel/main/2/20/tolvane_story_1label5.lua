local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('玄関の戸が、叩きつけるような勢いで開いた\n音だった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
