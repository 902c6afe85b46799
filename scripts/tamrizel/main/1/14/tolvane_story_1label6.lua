local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('枕元のスイッチを押すと、部屋がぱっと明る\nくなった。');","KWA();","EEN('label7');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
