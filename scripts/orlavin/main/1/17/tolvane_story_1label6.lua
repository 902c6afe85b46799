local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('断る理由なら、いくらでも思いついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう夜も遅いし、寝間着だし……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、せっかく誘ってくれたんだし……一\n杯くらいなら)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……少しだけなら、お付き合いします。');","KWA();","EEN('label7');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
