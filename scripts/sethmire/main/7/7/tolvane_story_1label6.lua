local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct233.jpg"],"sounds":["sound/qk_02_07H_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('この箱は、君の家の庭になる場所に埋める。\nあの大木も、今は俺の背丈ほどの若木だ。');","KWA();","STO('0');","EEN('label7');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
