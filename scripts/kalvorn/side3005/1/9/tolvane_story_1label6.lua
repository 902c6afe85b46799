local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_sup.png","chara/qk_01_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME！\u3000しっかりせよ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……すみません。ちょっと、ふらっとした\nだけで……。');","KWA();","NAM('カルヴォルン');","MES('ちょっと、ではない。顔が真っ白だぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、大丈夫です。本当に、大丈夫ですから。');","KWA();","NAM('カルヴォルン');","MES('大丈夫な者は、そのように倒れぬ。');","KWA();","EEN('label7');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
