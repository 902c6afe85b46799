local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……喜んでいただけたのなら、私はそれで十\n分です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大事にしますね。ありがとうございます、タ\nムリゼルさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、でも、お祖父ちゃんの本なら私のもので\nもあるのかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。それでも、これは私がいただいた贈り\n物です。');","KWA();","EEN('label23');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
