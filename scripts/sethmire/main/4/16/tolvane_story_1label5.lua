local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f4_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('一日じゃねえ。あいつは何日も、何日も、こ\nいつを痛めつけてきたんだ。');","KWA();","NAM('セスマイア');","MES('こいつがどんな顔で帰ってきてたか、お前は\n知らねえだろ。');","KWA();","NAM('セスマイア');","MES('俺は、見てたんだよ。');","KWA();","EEN('label6');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
