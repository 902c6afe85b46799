local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私はセスマイアさんの腕をつかむと、人だか\nりをかき分けて走り出した。');","KWA();","NAM('$OWNER');","NAR('背中に集まる視線から逃れるように、角を曲\nがって細い路地へ飛び込む。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
