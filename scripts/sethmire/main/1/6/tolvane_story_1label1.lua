local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった。このあたりまで来れば、家はも\nうすぐ)');","KWA();","NAM('$OWNER');","NAR('見慣れた道を、私はセスマイアさんを連れて\n歩いていた。');","KWA();","NAM('$OWNER');","NAR('平日の朝の住宅街は静かで、すれ違う人もほ\nとんどいない。');","KWA();","EEN('label2');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
