local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、心して聞け。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('カルヴォルン');","MES('タムリゼルの算術によれば、近く、四百年前\nへ通じる道が開く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(道が……開く)');","KWA();","NAM('$OWNER');","NAR('覚悟していたはずの言葉なのに、膝の上の手\nが震えた。');","KWA();","EEN('label8');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
