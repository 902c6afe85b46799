local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('扇をしまう手つきは乱暴なのに、私を見下ろ\nす目はほっとしているように見えた。');","KWA();","EEN('label9');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
