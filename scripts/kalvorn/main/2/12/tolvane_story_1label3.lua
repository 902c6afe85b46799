local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは黙ったまま、じっと私を\n見下ろしている。');","KWA();","NAM('コルダヴィル');","MES('ほら、今も見つめ合っちゃって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(視線が熱い……。黙っていないで、何とか\n言ってください……！)');","KWA();","EEN('label4');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
