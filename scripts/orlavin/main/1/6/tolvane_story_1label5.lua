local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('立ち上がろうとした次の瞬間、背中がふわり\nと温かいものに包まれた。');","KWA();","NAM('$OWNER');","NAR('後ろから、オルラヴィンさんの腕が私をしっ\nかりと抱きすくめている。');","KWA();","NAM('オルラヴィン');","MES('こうしていると、君がちゃんとここにいるっ\nて感じられる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背中が、熱い……！\u3000息ができない！)');","KWA();","EEN('label6');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
