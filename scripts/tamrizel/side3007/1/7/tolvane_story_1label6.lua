local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('隣でにんじんを切りながら、そっと横をのぞ\nく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わあ……皮が透けるくらい薄い。意外と器\n用なんだ)');","KWA();","EEN('label7');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
