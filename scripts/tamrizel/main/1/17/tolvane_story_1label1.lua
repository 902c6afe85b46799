local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('では、明日の夜から始めましょう。');","KWA();","NAM('タムリゼル');","MES('今夜はもう遅い。今度こそ、休んでいただき\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。今日は、いろいろありがとうございま\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ごはんも全部食べてくれたし、落ちてきた\n本からもかばってくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(最初はあんなに怖かったのに、不思議……)');","KWA();","EEN('label2');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
