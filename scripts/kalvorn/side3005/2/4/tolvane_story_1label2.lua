local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出した箱には、お店の名前が入った金色\nのリボンがかかっている。');","KWA();","NAM('$OWNER');","NAR('手作りでないことは、一目でわかってしまう\nはずだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(怒られるかな。約束、破っちゃったんだも\nんね)');","KWA();","EEN('label3');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
