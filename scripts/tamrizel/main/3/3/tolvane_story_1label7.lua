local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f6_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('カルヴォルン殿。お久しゅうございます。');","KWA();","NAM('榊');","MES('天守の書庫番をしておりました、蓮司にござ\nいます。');","KWA();","NAM('$OWNER');","NAR('榊さんが、床に膝をついて深く頭を下げる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの前だと、榊さん、いっ\nそうかしこまってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、同じお城にいた人なんだな……)');","KWA();","EEN('label8');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
