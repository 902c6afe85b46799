local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私も慌てて、そのあとを追いかけた。');","KWA();","NAM('$OWNER');","NAR('閉まりかけた戸の向こうから、ばたばたと騒\nがしい物音が聞こえてくる。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
