local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんが窓を大きく開けて吹くと、\n小さなしゃぼん玉がいくつも生まれた。');","KWA();","NAM('$OWNER');","NAR('そのうちのひとつが、風に乗って、嵐の外へ\n流れていった。');","KWA();","EEN('label3');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
