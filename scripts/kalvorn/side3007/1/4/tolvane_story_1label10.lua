local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、まだ着替えに手間取っ\nてるのかな……)');","KWA();","NAM('$OWNER');","NAR('住宅街の道には、どこかの庭から桜の花びら\nが舞ってくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この時代の服にもずいぶん慣れたみたいだ\nし、すぐ来るよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ちょっとだけ、ゆっくり歩いて待って\nいよう)');","KWA();","EEN('label11');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
