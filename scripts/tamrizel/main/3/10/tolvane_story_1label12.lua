local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f4_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('それより蓮司、干し柿のこと覚えてるか？\u3000\n書庫でよく二人で食ったよな。');","KWA();","NAM('榊');","MES('忘れるはずがありません。セスマイア殿は、\nいつもいちばん大きいのを私にくださった。');","KWA();","EEN('label13');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
