local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('実は夜明け前に、カルヴォルン殿から電話を\nもらってね。');","KWA();","NAM('榊');","MES('「今日は家主の戦の日ゆえ、供をせよ」だっ\nて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんが……？');","KWA();","EEN('label6');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
