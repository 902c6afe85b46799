local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('角の店でしゃぼん玉を買って渡すと、私は駅\nまで走って電車に飛び乗った。');","KWA();","NAM('$OWNER');","NAR('電車を降りてからも、会社まで走り続けた。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
