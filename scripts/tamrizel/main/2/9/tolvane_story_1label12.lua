local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ええい、まだか！\u3000腹の虫が鳴りやまぬわ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はいはい、もうできますから！');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの言葉を裏づけるように、\nお腹がぐうっと鳴った。');","KWA();","NAM('カルヴォルン');","MES('……今のは聞かなかったことにせよ。');","KWA();","NAM('カルヴォルン');","MES('よいか、誰にも申すなよ。');","KWA();","EEN('label13');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
