local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('迎えに来たんだ。一度、君の働いているとこ\nろを見てみたくてね。');","KWA();","NAM('オルラヴィン');","MES('……でも、なんだか元気がないね。何かあっ\nたのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ。ちょっと疲れただけです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、相変わらず鋭い……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それより、よくここがわかりましたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もしかして、一人で電車に乗ってきたんです\nか？');","KWA();","EEN('label6');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
