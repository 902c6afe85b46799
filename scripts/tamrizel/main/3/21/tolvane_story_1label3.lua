local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ただ、私は平日は勤めがあります。あまり通\nえぬのが心苦しいのですが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、お休みの日も、ずっと調べものをし\nてくれてますもんね。');","KWA();","NAM('榊');","MES('$LASTNAMEさんこそ、日曜なのに朝からにぎや\nかで、ゆっくりできなかったろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ。こんなに楽しい日曜日は、久しぶり\nです。');","KWA();","EEN('label4');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
