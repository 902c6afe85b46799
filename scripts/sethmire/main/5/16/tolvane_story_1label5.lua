local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_05ea_lg_l.png","chara/qk_05_f1_lg_l.png","chara/qk_03ba_lg_r.png","chara/qk_03_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('失礼します。客人たちは、どうにか落ち着き\nました。');","KWA();","NAM('オルラヴィン');","MES('その紙は、手紙の写しかい？\u3000とんでもない\nものが出てきたみたいだね。');","KWA();","EEN('label6');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
