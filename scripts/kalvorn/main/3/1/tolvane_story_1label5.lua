local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('そう言ってもらえると助かるよ。皆と食卓を\n囲めるなんて、夢にも思わなかった。');","KWA();","NAM('榊');","MES('ただ……君には、ずいぶん重い話を聞かせて\nしまったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('重い、というか……まだ、全部は飲み込めて\nいないです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんたちのことも、榊さんのこ\nとも。');","KWA();","EEN('label6');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
