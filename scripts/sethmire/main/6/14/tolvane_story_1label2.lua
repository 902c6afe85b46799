local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEが風呂に入ってるあいだに、タムリ\nゼルから聞いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だったら、どうして言ってくれなかったんで\nすか？\u3000今朝だって……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、何も知らずに、撮影に行って……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('夕ごはんを一緒に食べようって、楽しみにし\nてたんですよ。');","KWA();","EEN('label3');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
