local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t3.jpg","chara/qk_d_man3_lg_r.png","chara/qk_d_woman3_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('通行人Ａ');","MES('なあ、今すれ違った人、めちゃくちゃ格好よ\nくなかった？');","KWA();","NAM('通行人Ｂ');","MES('見た見た。あれ、絶対モデルさんだよ。');","KWA();","NAM('通行人Ａ');","MES('背も高かったしな。芸能人かもしれないぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(モデル……？)');","KWA();","NAM('$OWNER');","NAR('二人の視線の先を追うと、人混みの向こうに\n見覚えのある背中があった。');","KWA();","EEN('label6');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
