local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('駅のホームは、足止めされた人たちであふれ\nていた。');","KWA();","NAM('駅のアナウンス');","MES('ただいま、強風の影響により、電車に遅れが\n出ております。');","KWA();","NAM('駅のアナウンス');","MES('お急ぎのところ、大変ご迷惑をおかけいたし\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い、動いて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜だけは、一分でも長くそばにいたい)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
