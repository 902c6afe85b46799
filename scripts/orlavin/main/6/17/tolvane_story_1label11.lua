local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あと、六日)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一日一日を、大切にしよう)');","KWA();","NAM('$OWNER');","NAR('笑って手を振るオルラヴィンさんに背を向け\nて、私は歩き出した。');","KWA();","NAM('$OWNER');","NAR('空の向こうで、灰色の雲が少しずつ広がりは\nじめていた。');","KWA();","NAM('$OWNER');","NAR('嵐の夜は、もうすぐそこまで来ていた。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
