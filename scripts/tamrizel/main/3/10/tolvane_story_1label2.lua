local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f20_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('蓮司。我らに話したことを、カルヴォルンた\nちにも聞かせなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も、もう一度ちゃんと聞きたいです。');","KWA();","NAM('榊');","MES('ええ。では、あの嵐の夜から順にお話ししま\nしょう。');","KWA();","EEN('label3');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
