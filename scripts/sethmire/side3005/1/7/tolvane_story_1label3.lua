local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ボウルの中で、チョコレートがとろりと光っ\nている。');","KWA();","NAM('$OWNER');","NAR('二人で並んで見下ろしていると、甘い香りが\n鼻をくすぐった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あとは型に流して、冷やすだけ)');","KWA();","EEN('label4');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
