local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集部が、小さくざわめいた。');","KWA();","NAM('ゼンブロート');","MES('担当を一人、この中から選ぶつもりよ。やり\nたい人は、手を挙げなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手を挙げなきゃ。でも、足がすくむ)');","KWA();","NAM('ゼンブロート');","MES('誰もいないの？\u3000いないなら、私が決めるけ\nど。');","KWA();","EEN('label8');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
