local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('夜更けの書斎で、私たちはしばらく、言葉も\nなく寄り添っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人は、ここに残ってくれる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それなのに、心のどこかがちくりと痛むの\nは、みんなとのお別れが待っているからだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……嵐の夜は、笑ってお見送りしましょう。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
