local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('あちこちで宴の輪ができていて、すれ違う人\nの肩がぶつかりそうになる。');","KWA();","NAM('$OWNER');","NAR('その時、ひときわ大きな声が、桜並木の向こ\nうから響いてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の声って……)');","KWA();","EEN('label7');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
