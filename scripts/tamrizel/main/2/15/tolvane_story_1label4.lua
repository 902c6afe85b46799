local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、こうしよう。今夜、その資料\nを持って君の家に行くよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、うちにですか！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('で、でも、皆さんが何て言うか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、こんな個人的なことで、ご迷惑をお\nかけするわけには。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんだって、お仕事が忙しいのに。');","KWA();","EEN('label5');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
