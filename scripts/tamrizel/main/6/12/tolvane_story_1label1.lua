local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('服を着る仕事って……モデル？\u3000オルラヴィ\nンさんが、ですか？');","KWA();","EEN('label2');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
