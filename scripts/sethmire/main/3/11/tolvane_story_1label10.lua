local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_lg_l.png","chara/qk_03_f1_lg_l.png","chara/qk_d_pardrigo_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('この人が、さっき話した家主さんだよ。');","KWA();","NAM('パルドリゴ');","MES('なるほど、君の大家さんか。ちょうどいい、\n一緒に話を聞いてもらおう。');","KWA();","NAM('パルドリゴ');","MES('単刀直入に言おう。彼をモデルとして、うち\nの雑誌に迎えたい。');","KWA();","EEN('label11');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
