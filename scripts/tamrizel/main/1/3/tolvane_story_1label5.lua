local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの……大丈夫、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お城のことも、お仲間のことも……きっと、\nおつらいですよね。');","KWA();","EEN('label6');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
