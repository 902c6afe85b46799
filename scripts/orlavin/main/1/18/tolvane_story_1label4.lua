local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君は朝早くから、ずっと働きに出ていたんだ\nよね。疲れただろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつものことですから、もう慣れっこです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんたちこそ、一日中家にいて\n退屈じゃなかったですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……って、テレビに夢中だったんだっけ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(畑を作ったり、料理をしたり、むしろ大忙\nしだったのかも)');","KWA();","EEN('label5');"] ]]
function story_1100010018()
	setupResource(a)
	startScript(b)
end
story_1100010018()
