local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_d_man3_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('ﾏﾈｰｼﾞｬｰ');","MES('Orlavin, look this way. Chin up.');","KWA();","NAM('オルラヴィン');","MES('ちん……あっぷ？');","KWA();","NAM('オルラヴィン');","MES('ごめんなさい。もう一度、ゆっくりお願いで\nきますか。');","KWA();","NAM('ﾏﾈｰｼﾞｬｰ');","MES('Chin up, like this.');","KWA();","NAM('ﾏﾈｰｼﾞｬｰ');","MES('Hurry, the photographer is waiting.');","KWA();","NAM('オルラヴィン');","MES('わかりました。とにかく、やってみます。');","KWA();","EEN('label6');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
