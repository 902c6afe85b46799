local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('救急箱を抱えて戻ると、タムリゼルさんは椅\n子で居心地悪そうに背筋を伸ばしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('少し染みますよ。');","KWA();","NAM('$OWNER');","NAR('消毒液を含ませた綿を、細い傷にそっと当て\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(指、長いなあ。刀を握ってきた手なんだ)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの肩が、ぴくりと動いた。');","KWA();","EEN('label3');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
