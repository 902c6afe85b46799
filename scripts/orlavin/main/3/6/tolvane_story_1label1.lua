local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('カルヴォルンがね、皆で軍議を開くって言う\nんだ。');","KWA();","NAM('オルラヴィン');","MES('これからの暮らし方を決める、大事な話し合\nいだって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('軍議……ですか？');","KWA();","EEN('label2');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
