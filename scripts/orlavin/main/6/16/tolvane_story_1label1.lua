local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s046_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('私も一緒に連れていってほしいって、言った\nら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('連れていって、くれますか。');","KWA();","EEN('label2');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
