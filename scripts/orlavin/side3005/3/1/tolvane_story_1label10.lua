local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('額に残る柔らかな感触に、顔じゅうが熱くな\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何をするんですか……！');","KWA();","EEN('label11');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
