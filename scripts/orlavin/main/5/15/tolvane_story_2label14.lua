local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('車を降りると、暗がりの向こうから波の音が\n聞こえた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(海……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(潮の香りなんて、いつ以来だろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、どうして海に……？');","KWA();","EEN('NULL');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
