local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('カルヴォルン');","MES('いつまで門の前で騒いでいる。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、夜風は体に障る。さっさと家の中\nへ入れ。');","KWA();","NAM('コルダヴィル');","MES('あら、さっきの怖いお兄さん。');","KWA();","NAM('コルダヴィル');","MES('ふふ、こっちはこっちで過保護ねえ。');","KWA();","EEN('label2');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
