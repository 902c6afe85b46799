local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_l.png","chara/qk_04_f4_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('嵐の夜を待った、と言いましたね。雷の落ち\nた場所に、あなた自身も立ったのですか。');","KWA();","NAM('榊');","MES('ええ、何度も。一度は本当に雷に打たれかけ\nて、ひと月ほど寝込みました。');","KWA();","EEN('label7');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
