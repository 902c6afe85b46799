local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルンが……。我らを迷子扱いとは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、おかげで場所がわかりましたね。');","KWA();","NAM('タムリゼル');","MES('ええ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本部テントって、あっちのほうです。行きま\nしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(放送で呼び出されるなんて、初めて)');","KWA();","EEN('label5');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
