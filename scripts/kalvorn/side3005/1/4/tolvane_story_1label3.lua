local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お餅……。じゃあ、チョコレートは食べたこ\nとありますか？');","KWA();","NAM('カルヴォルン');","MES('ちょこれいと？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('茶色くて甘くて、少しほろ苦いお菓子です。');","KWA();","NAM('カルヴォルン');","MES('……ああ。オルラヴィンが隠れて食っておっ\nた、あの黒い板か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうです、それです！\u3000好きですか？\u3000それ\nとも苦手ですか？');","KWA();","NAM('カルヴォルン');","MES('知らん。一欠片寄越せと言うたら、あやつに\n逃げられた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、けちだなあ)');","KWA();","EEN('label4');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
