local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもは何でも器用にこなす人なのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……もしかして疲れているのかな。夜遅く\nまで、付き合わせているから)');","KWA();","EEN('label8');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
