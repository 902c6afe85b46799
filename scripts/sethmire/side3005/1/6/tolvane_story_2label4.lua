local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんが出ていくと、私は大きく息\nをついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(マカロンのことは、ばれなかった……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、生地はもうだめかも)');","KWA();","NAM('$OWNER');","NAR('オーブンから取り出した生地は、すっかり乾\nいてひび割れていた。');","KWA();","EEN('NULL');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
