local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s004_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そこには、「本日の受付は終了しました」の\n札が下がっているだけだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(間に合わなかった。誤解だって、説明する\nこともできないまま)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
