local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct54.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんの姿が、水面に映る月のよ\nうに揺らいでいく。');","KWA();","NAM('$OWNER');","NAR('編集部のざわめきが、引き潮さながらに遠ざ\nかった。');","KWA();","EEN('label7');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
