local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(お店で一時間かけて選んだ、私からのお返\nし)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(喜んでくれるといいな)');","KWA();","NAM('$OWNER');","NAR('私はバッグから、リボンのかかった包みを取\nり出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん。私からのお返しも、もらっ\nてくれますか？');","KWA();","EEN('NULL');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
