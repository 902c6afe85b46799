local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f1_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('榊');","MES('よろしければ編集長も、こちらでご一緒にい\nかがですか。');","KWA();","NAM('ゼンブロート');","MES('遠慮しておくわ。人のお茶の邪魔をするほど\n野暮じゃないの。');","KWA();","NAM('ゼンブロート');","MES('それに、用があるのは榊くんじゃなくて、そ\nちらのほうだから。');","KWA();","EEN('label3');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
