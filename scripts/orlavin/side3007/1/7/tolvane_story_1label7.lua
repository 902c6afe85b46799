local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ほんの少しだけ。タムリゼルには内緒だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見つかったら、怒られちゃいますよ。');","KWA();","NAM('オルラヴィン');","MES('怒られるのは僕だけだから、平気さ。');","KWA();","NAM('$OWNER');","NAR('いたずらっぽく片目をつぶって、オルラヴィ\nンさんは団子に蜂蜜をひと垂らしした。');","KWA();","EEN('label8');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
