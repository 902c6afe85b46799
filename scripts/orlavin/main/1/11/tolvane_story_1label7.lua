local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんが休みだなんて……。昨日の嵐で、\n体が冷えちゃったのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せっかく頼りにしてたのに。これから、ど\nうしよう)');","KWA();","EEN('label8');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
