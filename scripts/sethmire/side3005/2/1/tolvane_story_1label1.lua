local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('バレンタインデー当日の朝。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんのチョコ、どうなったかな)');","KWA();","NAM('$OWNER');","NAR('居間に下りると、四人がそろって私を待ち構\nえていた。');","KWA();","EEN('label2');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
