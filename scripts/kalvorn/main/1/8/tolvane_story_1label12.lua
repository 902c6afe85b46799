local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('食器を洗い終えて居間へ戻ると、カルヴォル\nンさんは窓辺で外を眺めていた。');","KWA();","NAM('カルヴォルン');","MES('この辺りの町並みは、どこを見ても見慣れぬ\nものばかりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('昨日まで皆さんがいた場所とは、やっぱり違\nいますか。');","KWA();","EEN('label13');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
