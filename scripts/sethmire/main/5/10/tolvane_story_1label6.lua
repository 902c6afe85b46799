local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長はそれだけ言うと、くるりと椅子を回\nして、私に背を向けた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
