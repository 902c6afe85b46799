local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s129_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(大通りも、駅前も、川沿いも探したのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一度、家に戻ろう。もしかしたら、あの人\nが帰ってきているかも)');","KWA();","NAM('$OWNER');","NAR('重たい足を引きずるようにして、私は夜の住\n宅街を歩いた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
