local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長の視線から逃げるように、私は鞄をつ\nかんで席を立った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、待ってください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('エレベーター、すぐ来ますから！');","KWA();","EEN('label10');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
