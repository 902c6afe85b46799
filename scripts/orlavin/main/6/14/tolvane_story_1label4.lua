local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('雷に呑まれれば、きっと四百年前に戻れる。');","KWA();","NAM('オルラヴィン');","MES('……タムリゼルの覚え書きのとおりならね。');","KWA();","NAM('オルラヴィン');","MES('元の世でも、僕はそうして帰ったはずだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もし、うまくいかなかったら……。');","KWA();","NAM('オルラヴィン');","MES('大丈夫。うまくいくよ。');","KWA();","EEN('label5');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
