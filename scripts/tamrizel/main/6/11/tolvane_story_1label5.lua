local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('お盆、ここに置いておきますね。');","KWA();","NAM('$OWNER');","NAR('戸の前に置いたお盆は、湯のみもお皿も、朝\nにはいつも空になっていた。');","KWA();","NAM('$OWNER');","NAR('それだけが、タムリゼルさんがそこにいる、\nただ一つのしるしだった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
