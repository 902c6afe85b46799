local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('退け、セスマイア。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さん、いったい何をしてるんですか？');","KWA();","EEN('label12');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
