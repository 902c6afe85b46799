local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('おはよう。朝の光の中で見る君も、また格別\nにかわいいね。');","KWA();","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
