local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s004_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは、大きなレジ袋を四つも\n提げて、涼しい顔で歩き出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ネギが袋から飛び出してるの、ちょっとか\nわいいかも)');","KWA();","NAM('$OWNER');","NAR('すれ違う近所の人が、目を丸くしてこちらを\n見ている。');","KWA();","EEN('label5');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
