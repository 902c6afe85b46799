local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君を見送ったあと、この時代のことを話した\nんだ。でも、誰も信じてくれなくて。');","KWA();","NAM('オルラヴィン');","MES('テレビを見せたら、すっかり夢中でね。一歩\nも外へ出たがらなかったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それで、この散らかりよう……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、言いつけどおり外に出ないでいてく\nれたなら、よかったのかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかりました。でも、片づけは明日、皆さん\nでお願いしますね。');","KWA();","NAM('オルラヴィン');","MES('もちろん。皆には、僕からよく言って聞かせ\nるよ。');","KWA();","EEN('label5');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
