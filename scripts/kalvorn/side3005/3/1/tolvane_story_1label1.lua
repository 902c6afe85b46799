local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('バレンタインの前の夜。約束どおり、練習は\n一日で終えた。今夜はいよいよ本番だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんに、おいしいって言って\nもらうんだから)');","KWA();","NAM('$OWNER');","NAR('材料を調理台に並べて、深呼吸をひとつ。');","KWA();","EEN('label2');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
