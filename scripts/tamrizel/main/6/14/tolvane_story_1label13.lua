local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……$LASTNAME殿？');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、初めてこちらを振り向い\nた。');","KWA();","NAM('$OWNER');","NAR('暗がりの中でも、眼鏡の奥の目が大きく見開\nかれたのがわかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい。泣くつもりなんて、なかった\nのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんがいなくなるのも、苦しんで\nいるのも、嫌なんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どっちも、同じくらい嫌なんです。');","KWA();","EEN('label14');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
