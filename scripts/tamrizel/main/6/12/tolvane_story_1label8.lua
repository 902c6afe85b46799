local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct120.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。今日、初めての取材に行っ\nてきました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんが、モデルのお仕事をして\nいたんです。びっくりしました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ブランドの方たちも、すごく親切にしてくれ\nて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('取材が終わった時、この仕事が好きだって、\n心から思えたんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが会長の手紙を届けてくれな\nかったら、今日はありませんでした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから……ありがとうございます。');","KWA();","NAM('タムリゼル');","MES('……ようございました。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
