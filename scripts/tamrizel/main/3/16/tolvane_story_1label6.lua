local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('いいね。それなら、本人もきっと文句は言わ\nないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('このシャツ、すっきりしていて素敵です。');","KWA();","EEN('label7');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
