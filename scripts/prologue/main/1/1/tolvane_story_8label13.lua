local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('行っちゃった……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(とにかく今のうちに服を着ないと。早く、\n早く！)');","KWA();","NAM('$OWNER');","NAR('私は急いで湯船から上がり、脱衣所に飛び込\nんだ。');","KWA();","EEN('NULL');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
