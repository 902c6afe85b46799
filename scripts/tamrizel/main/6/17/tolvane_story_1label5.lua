local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから数日が過ぎて、私の記事が載った雑\n誌の発売日の朝が来た。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
