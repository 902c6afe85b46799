local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('カルヴォルン');","MES('柊カルヴォルン。');","KWA();","NAM('カルヴォルン');","MES('こやつの主だ。');","KWA();","NAM('ゼンブロート');","MES('主……？');","KWA();","NAM('カルヴォルン');","MES('そして、貴様が破った書き物の題にある、柊\nの名の主でもある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、待って……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう……早く止めなきゃ)');","KWA();","EEN('NULL');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
