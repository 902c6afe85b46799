local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f1_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('榊');","MES('取材の下調べですよ。彼女の地元に、古い城\nの言い伝えがあって。');","KWA();","NAM('榊');","MES('一度、土地の様子を見ておきたいと思ってい\nたんです。');","KWA();","EEN('label7');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
