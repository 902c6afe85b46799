local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんはそれだけ言うと、背を向け\nて台所を出ていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もっと、何か言われると思ったのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('怒らせちゃったかな……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、かばってくれてありがと\nうございました。');","KWA();","EEN('label3');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
