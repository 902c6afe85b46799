local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('しゃぼん玉は雨粒のあいだをくぐり抜けて、\n暗い空へ昇っていく。');","KWA();","NAM('$OWNER');","NAR('その表面に、雷の光が一瞬、虹色に映った。');","KWA();","EEN('label5');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
