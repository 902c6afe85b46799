local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('葉がざざっと鳴ったかと思うと、目の前に大\nきな影が飛び降りてきた。');","KWA();","EEN('label3');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
