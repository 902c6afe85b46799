local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう。うん、今日も撮影なんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すっかり売れっ子ですね。');","KWA();","NAM('オルラヴィン');","MES('ふふ。おかげさまで、毎日忙しいよ。');","KWA();","NAM('$OWNER');","NAR('朝の光を浴びて笑うその顔は、まるで雑誌の\n中から抜け出してきたみたいだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、朝からまぶしいです。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
