local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAME、宴もお開きみてえだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですね。セスマイアさん、お客様のお見\n送りは？');","KWA();","NAM('セスマイア');","MES('蓮司とカルヴォルンに任せた。今夜の俺の仕\n事は、もう終わりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。ちゃっかりしてますね。');","KWA();","NAM('セスマイア');","MES('へへ。たまには、いいだろ。');","KWA();","EEN('label3');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
