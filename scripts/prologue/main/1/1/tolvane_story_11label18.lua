local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_03a_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('外を一回りしたが、この雨と闇では、あいつ\nの姿は見えなかった。');","KWA();","NAM('$OWNER');","NAR('二人の話しぶりからすると、どうやら仲間が\nもう一人いるらしい。');","KWA();","NAM('$OWNER');","NAR('嵐の夜に消えた四人の家臣――榊さんから聞\nいた言い伝えが、ふと頭をよぎった。');","KWA();","EEN('label19');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
