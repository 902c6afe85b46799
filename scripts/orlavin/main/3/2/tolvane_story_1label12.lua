local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('誰もすぐには言い返せず、テーブルの上の料\n理だけが、少しずつ冷めていった。');","KWA();","EEN('label13');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
