local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください！');","KWA();","NAM('$OWNER');","NAR('気がつくと、私は二人のあいだに飛び込んで\nいた。');","KWA();","EEN('label8');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
