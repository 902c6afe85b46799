local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし、明日もう一回だ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。それじゃ、私は晩ごはんの支度をしま\nすね。');","KWA();","NAM('セスマイア');","MES('晩飯、楽しみにしてるぜ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは鍋を抱えたまま、流しへ向\nかった。');","KWA();","NAM('$OWNER');","NAR('朝から台所にこもって、もう夕暮れだった。');","KWA();","EEN('label8');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
