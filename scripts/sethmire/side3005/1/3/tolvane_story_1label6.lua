local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは包丁を握ると、すっと目を\n細めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……？\u3000なんだか、料理をする人の構\nえじゃないような)');","KWA();","EEN('label7');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
