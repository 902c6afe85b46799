local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f4c_lg_r.png","chara/qk_01ca_lg_l.png","chara/qk_01_f19_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('なぜだ。なぜ、生きることを選んだ。');","KWA();","NAM('タムリゼル');","MES('目の前の人を大切にせよ。その殿の教えを、\n思い出したからです。');","KWA();","NAM('タムリゼル');","MES('$LASTNAME殿が、それを気づかせてくださいま\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","EEN('label10');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
