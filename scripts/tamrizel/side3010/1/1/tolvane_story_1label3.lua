local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('台所に立つと、窓から朝の光が差し込んでい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日は、私が朝ごはんを作ろう)');","KWA();","NAM('$OWNER');","NAR('フライパンを火にかけて、卵を三つ、ボウル\nに割り入れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よし、オムレツにしよう。');","KWA();","EEN('label4');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
