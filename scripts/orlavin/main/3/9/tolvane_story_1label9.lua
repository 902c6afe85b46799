local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('我らは四人で一つ。誰一人欠けることなく、\nこの地で生き抜く。');","KWA();","NAM('カルヴォルン');","MES('よいか？\u3000それが、俺の決めた策だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、本当にここで生きてい\nく覚悟なんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私も、できることは手伝いたいな)');","KWA();","EEN('label10');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
