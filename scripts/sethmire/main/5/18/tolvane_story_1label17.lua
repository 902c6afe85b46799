local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('刀を抜いてでも、な。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……。');","KWA();","NAM('セスマイア');","MES('仲間を斬るなんてまっぴらだって、言ったば\nかりなのによ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、自分のことが怖いんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんに言われた、あの言葉のせいで)');","KWA();","EEN('label18');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
