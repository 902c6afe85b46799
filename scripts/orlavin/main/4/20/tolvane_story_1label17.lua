local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……動けない。でも、嫌じゃない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま、もう少しだけ)');","KWA();","NAM('$OWNER');","NAR('私は黙って、あの人の胸に身をゆだねた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
