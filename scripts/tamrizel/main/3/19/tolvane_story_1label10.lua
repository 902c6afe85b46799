local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('服は何でも構わないって言ってたのに、ちゃ\nんと着てくれたんですね。');","KWA();","NAM('タムリゼル');","MES('皆が着るのに、私一人が着ぬわけにも参りま\nせん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。鏡の前で、何回も確かめました？');","KWA();","NAM('タムリゼル');","MES('……戯言はそのくらいになさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はーい。でも、本当に似合ってますよ。');","KWA();","NAM('$OWNER');","NAR('ふと見ると、タムリゼルさんの耳の先が、ほ\nんのりと赤くなっていた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
