local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……今度は、ちゃんと目を閉じますね。');","KWA();","NAM('$OWNER');","NAR('唇に、温かいものがそっと重なった。');","KWA();","NAM('$OWNER');","NAR('離れたあとも、カルヴォルンさんは、すぐに\nは顔を上げなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……夢じゃ、ない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、本当に、この人と……)');","KWA();","EEN('label12');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
