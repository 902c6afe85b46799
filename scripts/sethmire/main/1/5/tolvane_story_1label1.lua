local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('な、いいだろ？\u3000君が働いてるあいだ、俺は\n隅っこでおとなしくしてるからさ。');","KWA();","NAM('セスマイア');","MES('外にはあの鉄の箱みたいな危ないものがうよ\nうよしてる。護衛は要るだろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(護衛って……その鉄の箱に飛び乗ってたの\nは、どこの誰よ)');","KWA();","EEN('label2');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
