local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_lg_l.png","chara/qk_03_f2_lg_l.png","chara/qk_d_pardrigo_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、行ってきてもいいかな。この時代\nのことを、もっと知りたいんだ。');","KWA();","NAM('オルラヴィン');","MES('夕飯までには戻るよ。約束する。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。でも、知らない場所で無\n理はしないでくださいね。');","KWA();","EEN('label4');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
