local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('棚を開けて、言葉を失った。板チョコは、も\nう一枚も残っていない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(練習で、使いきっちゃったんだ)');","KWA();","NAM('$OWNER');","NAR('時計の針は、とうに十一時を回っていた。');","KWA();","EEN('label9');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
