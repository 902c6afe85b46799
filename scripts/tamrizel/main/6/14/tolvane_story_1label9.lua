local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct121.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('サイレンの鳴り響いた夜、飛び出した私を、\n暗がりで抱き寄せて守ってくれた腕。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
