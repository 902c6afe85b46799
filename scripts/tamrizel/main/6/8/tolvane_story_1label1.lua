local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、ちょっと……。大丈夫です。');","KWA();","NAM('$OWNER');","NAR('席に着くと、部長が書類を手に、こちらへ歩\nいてきた。');","KWA();","EEN('label2');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
