local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('榊さんは鞄から古い本を取り出すと、付箋の\nついたページを開いて、テーブルに置いた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
