local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('向こうに、未練はないんですか？');","KWA();","NAM('オルラヴィン');","MES('ないと言ったら嘘になる。でも、今はここに\nいたいんだ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
