local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('主はしぶしぶ、娘の背に体を預けた。両足は\n地面についておるがな。');","KWA();","NAM('$OWNER');","NAR('娘は歯を食いしばって、一歩、また一歩と踏\nみ出す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('う……うう……っ。');","KWA();","EEN('label18');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
