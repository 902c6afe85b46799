local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_02ac_lg_r.png","chara/qk_02_f2a_lg_r.png","chara/qk_05ea_lg_l.png","chara/qk_05_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('知らせようがねえだろ。四百年も離れてたん\nだ。');","KWA();","NAM('セスマイア');","MES('けどよ、あんたがこっちで生きててくれて、\n本当によかった。');","KWA();","NAM('セスマイア');","MES('あんたがいたから、家主さんも、あの家も、\nどうにかやってこれたんだ。');","KWA();","EEN('label9');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
