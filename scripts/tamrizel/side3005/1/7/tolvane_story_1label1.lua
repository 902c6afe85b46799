local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('翌朝。いつもより早く台所へ下りると、タム\nリゼルさんがもう米を研いでいた。');","KWA();","NAM('$OWNER');","NAR('朝の光の中で見ると、昨夜のことが夢だった\nような気がする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。あの、隣を使ってもい\nいですか？');","KWA();","EEN('label2');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
