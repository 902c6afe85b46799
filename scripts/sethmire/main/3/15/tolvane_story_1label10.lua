local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんに手を引かれて、私は夕暮れ\nの町へ歩き出した。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
