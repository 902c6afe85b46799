local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、嫌だったとか……？)');","KWA();","NAM('$OWNER');","NAR('聞き返す前に、カルヴォルンさんは前を向い\nて歩き出してしまった。');","KWA();","NAM('$OWNER');","NAR('その耳の先が、桜の色を映したように赤く見\nえた。');","KWA();","EEN('NULL');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
