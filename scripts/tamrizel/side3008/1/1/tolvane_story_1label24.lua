local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間に行くと、お雑煮のにおいがした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、お待たせしました。');","KWA();","NAM('$OWNER');","NAR('みんなは初詣に出かけたらしく、居間には、\nほかに誰もいなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(二人きり、なんだ)');","KWA();","NAM('$OWNER');","NAR('卓袱台の前で、あの人は膝をそろえていた。');","KWA();","EEN('label25');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
