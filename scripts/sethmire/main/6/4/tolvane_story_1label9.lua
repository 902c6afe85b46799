local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f9_lg_l.png","chara/qk_d_man8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('兄貴分');","MES('ま、待て！\u3000わかった、わかったよ！');","KWA();","NAM('セスマイア');","MES('何がわかったんだ。');","KWA();","NAM('兄貴分');","MES('もう、手は出さねえ。あんたらにも、あの屋\n敷の客にもだ。');","KWA();","NAM('兄貴分');","MES('だから、その目で見るのはやめてくれ……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、もういいです……！');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、ぴたりと足を止めた。');","KWA();","EEN('label10');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
