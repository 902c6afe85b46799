local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct152.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('帽子の男');","MES('なになに、どうしたの。女の子泣かせちゃっ\nた？');","KWA();","NAM('金髪の男');","MES('人聞き悪いこと言うなって。この子からぶつ\nかってきたの。');","KWA();","NAM('ピアスの男');","MES('うわ、ずぶ濡れじゃん。かわいそー。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、私、もう帰りますので……。');","KWA();","EEN('label2');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
