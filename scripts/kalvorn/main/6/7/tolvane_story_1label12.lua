local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕は反対だ。家主さんの身を賭けてまで帰っ\nても、殿はお喜びにならないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……。');","KWA();","NAM('オルラヴィン');","MES('カルヴォルン。今なら、まだ引き返せる。');","KWA();","NAM('カルヴォルン');","MES('今宵のうちに決める。しばし待て。');","KWA();","NAM('オルラヴィン');","MES('……わかった。君がそう言うなら。');","KWA();","EEN('NULL');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
