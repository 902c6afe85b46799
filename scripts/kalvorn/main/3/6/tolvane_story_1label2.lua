local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('あの方らしいよ。城にいた頃から、口にした\nことは必ずやり遂げる人だった。');","KWA();","NAM('榊');","MES('そのぶん、無茶を言っては周りを振り回して\nいたけどね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('振り回されてる自覚は、もうあります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('朝から晩まで、側仕えだ、目の届くところに\nいろって……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、不思議と嫌じゃないんです。');","KWA();","EEN('label3');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
