local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言い終わるより先に、セスマイアさんの頭が\nころんと私の膝の上に転がってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ひ、膝枕……！？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、いつ戻ってくるかわからないのに)');","KWA();","NAM('$OWNER');","NAR('見下ろすと、柔らかな髪に、桜の花びらが一\n枚絡まっていた。');","KWA();","EEN('label3');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
