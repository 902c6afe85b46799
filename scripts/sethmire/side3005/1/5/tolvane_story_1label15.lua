local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('伸びてきた腕をよけようとして、私は床にこ\nぼれた粉に足を取られた。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんを巻き込んで、二人一緒に床\nへ倒れ込む。');","KWA();","EEN('NULL');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
