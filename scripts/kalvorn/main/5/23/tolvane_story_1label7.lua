local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_d_man2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('カルヴォルン');","MES('当日の差配は軍師殿に任せる。貴様は、招く\n客の顔ぶれをそろえよ。');","KWA();","NAM('男');","MES('かしこまりました。名だたる方々に、必ずお\n声がけいたします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(柊様……？)');","KWA();","NAM('$OWNER');","NAR('男の人は深々と頭を下げると、広げた書類を\n鞄にしまった。');","KWA();","EEN('label8');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
