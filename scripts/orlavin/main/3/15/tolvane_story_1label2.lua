local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('あ、門のところに蓮司が来た。頼んでおいた\n苗を届けてくれたんだ。');","KWA();","NAM('オルラヴィン');","MES('僕はお茶を淹れてくるね。蓮司の相手をお願\nい。');","KWA();","EEN('label3');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
