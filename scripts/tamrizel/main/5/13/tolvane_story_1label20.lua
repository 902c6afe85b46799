local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('電車が走り去った後には、雨の音だけが残っ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、今の言葉があれば、明日からも頑張れそ\nうです。');","KWA();","EEN('NULL');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
