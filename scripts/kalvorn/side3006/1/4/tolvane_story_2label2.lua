local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('町を歩くのに、いつもの格好では目立つと聞\nいた。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、いちばんよい着物を着てこい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いちばんいい服、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。何を着ていけばいいんだろう)');","KWA();","EEN('label3');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
