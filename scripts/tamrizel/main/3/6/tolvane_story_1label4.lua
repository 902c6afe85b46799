local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの鼓動が、すぐそばで聞こ\nえる)');","KWA();","NAM('$OWNER');","NAR('私は言葉をのみ込み、その胸に額を預けた。');","KWA();","NAM('タムリゼル');","MES('……それでよろしい。');","KWA();","NAM('$OWNER');","NAR('抱き寄せる腕に、わずかに力がこもる。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
