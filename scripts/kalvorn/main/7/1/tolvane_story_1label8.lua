local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct04.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('太刀を抱えた二人を押し込むようにして、私\nも後ろの座席に乗り込んだ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
