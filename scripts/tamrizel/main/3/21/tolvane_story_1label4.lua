local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('そう言ってもらえると、押しかけた甲斐があ\nるよ。');","KWA();","NAM('榊');","MES('それで、図書館のことですが……タムリゼル\n殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが行くんですか？');","KWA();","EEN('label5');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
