local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('でも編集長は、新しいファッション誌に私を\n推薦するって言ってくれたんです。');","KWA();","NAM('榊');","MES('編集長が、君を推薦……。そうか、それなら\n俺の思い過ごしかな。');","KWA();","NAM('榊');","MES('新雑誌の公募、締め切りは明日だったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。明日の夕方五時までなので、なんだか\n落ち着かなくて。');","KWA();","NAM('榊');","MES('……$LASTNAMEさん、念のため、これを渡して\nおくよ。');","KWA();","NAM('榊');","MES('新雑誌の立ち上げを任されてる部長の名刺。\n俺の同期なんだ。');","KWA();","NAM('榊');","MES('もし何か困ったことがあったら、直接この人\nに相談するといい。');","KWA();","EEN('label10');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
