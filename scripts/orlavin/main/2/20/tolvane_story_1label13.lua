local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('こんなに走ったのは久しぶりだよ。君は足が\n速いんだね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは息ひとつ乱さず、楽しそ\nうに笑っている。');","KWA();","NAM('オルラヴィン');","MES('でも、どうして逃げるの？\u3000僕は、何か悪い\nことをしたかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('悪いことって……家から出ないって、約束し\nましたよね？');","KWA();","EEN('NULL');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
