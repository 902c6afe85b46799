local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('それ、チョコレートっていうお菓子ですよ。\n毒なんて入ってませんから。');","KWA();","NAM('$OWNER');","NAR('私が声をかけると、四人がいっせいにこちら\nを振り返った。');","KWA();","EEN('label10');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
