local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct72.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('「泣いてたら、俺たちが安心して戦えねえ。\n笑っててくれよ」');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
