local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('書物にかけては、誰もかなわないよ。書庫の\n主みたいな人だったからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('確かに、毎晩タブレットとにらめっこしてま\nすもんね。');","KWA();","NAM('榊');","MES('タムリゼル殿、図書館での調べ方は、私が一\nからお教えします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんなら、すぐに覚えてしまい\nそう)');","KWA();","EEN('label6');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
