local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('急ぐ道ではありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何も聞かずに、待っていてくれるんだ)');","KWA();","NAM('タムリゼル');","MES('私は前を向いております。ゆっくりなさい。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんはそう言うと、本当に私に背\nを向けて立った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その背中が、すごく大きく見える)');","KWA();","NAM('タムリゼル');","MES('……落ち着かれたら、声をかけてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……ありがとうございます。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
