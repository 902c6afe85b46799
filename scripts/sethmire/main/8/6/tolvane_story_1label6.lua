local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct240.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('困ったことがあったら、一番に俺に言えよ。\n約束だぜ。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
