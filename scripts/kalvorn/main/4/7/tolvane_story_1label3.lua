local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('家主殿も……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。急に部屋が回り出して……。でも、カ\nルヴォルンさんは何も感じなかったって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(すぐ隣にいたのに、少しも揺らがなかった\nなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(揺らいだのは、私とタムリゼルさんの二人\nだけ……？)');","KWA();","EEN('label4');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
