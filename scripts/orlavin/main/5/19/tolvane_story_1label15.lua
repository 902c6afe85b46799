local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その言葉が、胸の奥に深く沈んでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お別れ……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嫌だ。そんなの、嫌……)');","KWA();","EEN('label16');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
