local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それから数日、セスマイアさんは毎晩のよう\nに台所に立った。');","KWA();","NAM('$OWNER');","NAR('湯せんも、もう私が教えなくてもできる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(刻み方も、ずいぶん上手になったな)');","KWA();","EEN('label2');"] ]]
function story_3300500010007()
	setupResource(a)
	startScript(b)
end
story_3300500010007()
