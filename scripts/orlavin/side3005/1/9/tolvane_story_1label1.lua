local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('バレンタインの前の夜。');","KWA();","NAM('$OWNER');","NAR('最後のチョコを冷蔵庫にしまうと、私は大き\nく息をついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('できた……！');","KWA();","EEN('label2');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
