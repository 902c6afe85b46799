local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('止める間もなく、セスマイアさんの目は、特\n集のページの一行に吸い寄せられた。');","KWA();","NAM('$OWNER');","NAR('『マシュマロ……あなたのことが嫌い』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よりによって、そのページ……)');","KWA();","EEN('label8');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
