local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('答える代わりに、長い指先がそっと私の頬を\nぬぐった。');","KWA();","NAM('$OWNER');","NAR('思わず、息をするのを忘れてしまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……指、冷たい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なのに、触れられたところだけが熱い)');","KWA();","EEN('label6');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
