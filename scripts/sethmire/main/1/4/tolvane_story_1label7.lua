local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、怒るなって。それより見てくれよ、こ\nの人だかり。');","KWA();","NAM('セスマイア');","MES('みんな俺のこと見てるぞ。この国じゃ、俺み\nたいなのは珍しいのか？');","KWA();","NAM('セスマイア');","MES('あ、わかった。鎧を着てないから、どこの家\n中の者かわからないんだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('全然違います……。');","KWA();","EEN('label8');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
