local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、これで話はまとまったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私でよければ、お手伝いします。でも、お団\n子は作ったことがなくて……。');","KWA();","NAM('オルラヴィン');","MES('僕もだよ。だから$FIRSTNAME、二人で作り方を\n調べてみよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それなら、書斎に祖母のお料理の帳面があっ\nたはずです。');","KWA();","NAM('オルラヴィン');","MES('君のおばあさまの？\u3000それは心強いな。');","KWA();","EEN('label18');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
