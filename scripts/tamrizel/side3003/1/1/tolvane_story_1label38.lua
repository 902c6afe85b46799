local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('木漏れ日の下で、主はずっと、肩を動かさず\nにいた。');","KWA();","NAM('$OWNER');","NAR('その横顔は、わしが城で一度も見たことのな\nい顔だった。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
