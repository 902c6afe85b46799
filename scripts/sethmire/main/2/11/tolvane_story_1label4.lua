local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f6_lg_l.png","chara/qk_d_zembrot_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('それは、その……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言えるわけない。嵐の夜に、昔の家臣が四\n人も現れたなんて)');","KWA();","NAM('榊');","MES('編集長、これは私のお願いで……。');","KWA();","NAM('ゼンブロート');","MES('もう結構よ。二人そろってだんまりなら、勝\n手にすればいいわ。');","KWA();","EEN('label5');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
