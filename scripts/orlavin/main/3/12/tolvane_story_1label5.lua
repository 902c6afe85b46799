local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕は昼から、あの事務所の人に会いに行くん\nだ。');","KWA();","NAM('オルラヴィン');","MES('緊張しているけど、楽しみでもあるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きっと大丈夫です。オルラヴィンさんなら。');","KWA();","EEN('label6');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
