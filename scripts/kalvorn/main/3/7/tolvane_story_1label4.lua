local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f6_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('榊');","MES('……お手柔らかにお願いしますよ。');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん、今夜は少しだけ残ってちょう\nだい。コラムのことで話があるの。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。わかりました。');","KWA();","EEN('label5');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
