local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct213.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('もう一度、私はセスマイアさんの腕の中に閉\nじ込められた。');","KWA();","NAM('$OWNER');","NAR('見上げた茜色の空が、ほんの一瞬、ぐにゃり\nと歪んで見えた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
