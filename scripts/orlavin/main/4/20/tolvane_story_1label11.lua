local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('口にしたら、誰かを困らせるとわかっていた\nからね。');","KWA();","NAM('オルラヴィン');","MES('だから、笑っていることにしたんだ。笑って\nいれば、誰も困らない。');","KWA();","NAM('オルラヴィン');","MES('……つまらない話だったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、いつも笑ってたんだ)');","KWA();","EEN('label12');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
