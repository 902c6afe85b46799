local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('タブレットを返すと、タムリゼルさんは黙っ\nてそれを受け取った。');","KWA();","NAM('$OWNER');","NAR('画面の光が消えて、居間はまた暗闇に沈む。');","KWA();","NAM('$OWNER');","NAR('窓の外から、いつの間にか降り出した雨の音\nが聞こえていた。');","KWA();","NAM('タムリゼル');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。よかったら、お話ししませ\nんか。');","KWA();","EEN('NULL');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
