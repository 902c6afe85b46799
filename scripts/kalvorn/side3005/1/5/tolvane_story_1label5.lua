local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('だめなものはだめです！\u3000もう遅いんですか\nら、お部屋に戻ってください！');","KWA();","NAM('$OWNER');","NAR('その背中をぐいぐいと押して、私はセスマイ\nアさんを台所の外へ追い出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ふう。これで、ようやく集中できる)');","KWA();","EEN('label6');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
