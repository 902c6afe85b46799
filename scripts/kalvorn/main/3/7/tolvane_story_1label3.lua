local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f2_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('榊');","MES('彼女に、ですか？');","KWA();","NAM('榊');","MES('もしかして、例のコラムの件でしょうか。');","KWA();","NAM('ゼンブロート');","MES('察しがいいわね。さすがは、社内でいちばん\n顔の広い人。');","KWA();","EEN('label4');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
