local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct119.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('手渡されたのは、一枚の辞令だった。');","KWA();","NAM('$OWNER');","NAR('『$LASTNAME $FIRSTNAME\u3000本日付をもって、編\n集部勤務を命ずる』');","KWA();","NAM('$OWNER');","NAR('総務部に来て、まだ四日目なのに。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
