local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('家が揺れ、目の前の景色が歪む。その言葉が\n耳の奥に引っかかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それって……お茶会の朝に見た、あれと同\nじ……？)');","KWA();","EEN('label12');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
