local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんが、言葉を選ぶように口を開\nいた。');","KWA();","NAM('タムリゼル');","MES('あなたの望むようになさい。どちらを選んで\nも、我らはあなたの味方です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の、望むように……)');","KWA();","NAM('$OWNER');","NAR('目を閉じると、編集部の机と、積み上げられ\nた紙の山が浮かんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私が、本当に望んでいること……)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
