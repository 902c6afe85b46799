local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct155.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('手首をつかんだ指に、ぐっと力がこもる。');","KWA();","NAM('$OWNER');","NAR('振りほどこうとしても、腕は動かない。');","KWA();","NAM('金髪の男');","MES('暴れんなって。痛くしねえからさ。');","KWA();","NAM('金髪の男');","MES('おい、早く車持ってこいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう、誰か……誰か……)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
