local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('バレンタインの前の夜。私は台所で、買い込\nんだ材料を調理台に並べた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(練習は、ゆうべで終わり。今夜が本番だ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんに、おいしいって言って\nもらうんだから)');","KWA();","NAM('$OWNER');","NAR('エプロンの紐をきゅっと結び直して、板チョ\nコを刻み始める。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……うん、いい感じ)');","KWA();","EEN('label2');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
