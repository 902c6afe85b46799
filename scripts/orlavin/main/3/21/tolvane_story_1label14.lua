local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_sup.png","chara/qk_03_f1_sup.png"],"sounds":["sound/qk_03_03_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('いいんだよ、無理しないで。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、濡れた私の髪を優しく\n撫でた。');","KWA();","NAM('オルラヴィン');","MES('怖かったね。もう大丈夫だから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。すごく、怖かったです。');","KWA();","STO('0');","EEN('label15');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
