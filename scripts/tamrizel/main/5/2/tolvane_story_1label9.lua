local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f10_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('やれやれ。これじゃ、茶会というより朝ごは\nんだよ。');","KWA();","NAM('オルラヴィン');","MES('でも、皆で一つの部屋に集まるのも、いいも\nのだね。');","KWA();","NAM('$OWNER');","NAR('私は両手で茶碗を包み込んで、そっと口をつ\nけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あったかい。それに、思っていたより苦い)');","KWA();","EEN('label10');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
