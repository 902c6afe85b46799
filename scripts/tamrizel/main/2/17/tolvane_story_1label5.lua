local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f2_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('榊');","MES('ええ、抜かりなく。朝一番で机に置いておき\nます。');","KWA();","NAM('ゼンブロート');","MES('そう。……それで、二人そろってどちらへお\n出かけ？');","KWA();","EEN('label6');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
