local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('レジャーシートの隣に茣蓙を広げると、タム\nリゼルさんが手際よく器を並べていく。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんが風呂敷を解くと、中から\n三段の重箱が現れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……！\u3000これ、全部オルラヴィンさんが\n作ったんですか？');","KWA();","EEN('label12');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
