local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_d_top_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('社長');","MES('会長の頼みとあっては、無下にもできん。だ\nが……。');","KWA();","NAM('$OWNER');","NAR('ちらりと私のほうを見て、小さくため息をつ\nいた。');","KWA();","NAM('社長');","MES('異動したばかりの新人に特集とは、さすがに\n筋が通らんのではないかね。');","KWA();","EEN('label12');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
