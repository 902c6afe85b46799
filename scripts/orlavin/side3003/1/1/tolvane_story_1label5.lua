local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('娘はわしの鼻先を撫でて、小さく笑った。ど\nうやら主の鼻歌が聞こえたらしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、楽しそうですね。');","KWA();","EEN('label6');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()
