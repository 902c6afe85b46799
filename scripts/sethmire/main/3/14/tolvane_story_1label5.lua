local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('蓮司がついでに、服まで見立ててくれたんだ\nよ。どうだ、この上着。派手だろ。');","KWA();","NAM('セスマイア');","MES('店でいちばん目立つやつを頼んだんだぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。とっても……目立ちます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(金色の刺繍に、真っ赤な裏地。街を歩いた\nら、絶対に振り返られる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、セスマイアさんらしくて、似合ってま\nす。');","KWA();","EEN('label6');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
