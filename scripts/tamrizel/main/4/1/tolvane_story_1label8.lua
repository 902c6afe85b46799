local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_l.png","chara/qk_d_man_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('男性社員');","MES('おはよう、$LASTNAMEさん。悪いけど、編集長\nがお呼びだよ。');","KWA();","NAM('女性社員');","MES('朝から、すごく難しい顔してたわよ。何かや\nらかした？');","KWA();","NAM('男性社員');","MES('さっきから、誰かの原稿に赤を入れてたみた\nいだし。');","KWA();","EEN('label9');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
