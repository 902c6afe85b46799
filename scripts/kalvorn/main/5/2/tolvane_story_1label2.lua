local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('白い煙が、月明かりの中を細く立ちのぼって\nいた。');","KWA();","NAM('$OWNER');","NAR('鉄砲の先は、夜空に向けられている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(撃った……本当に、撃った……)');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、その場から一歩も退い\nていなかった。');","KWA();","EEN('label3');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
