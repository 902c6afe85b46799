local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ。さあ、中に入ろう。みんな、首を長く\nして待ってるよ。');","KWA();","NAM('オルラヴィン');","MES('カルヴォルンなんて、もう三回も玄関をのぞ\nきに来てる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あのカルヴォルンさんが……。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは楽しそうに笑って、先に\n門をくぐった。');","KWA();","EEN('label11');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
