local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは壁にもたれたまま、黙って\n榊さんの手元を見つめている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、服よりも携帯電話のほう\nが気になってるみたい)');","KWA();","EEN('label10');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
