local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、こっちだ！\u3000はぐれねえよ\nうに、ついてこいよ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……！');","KWA();","NAM('$OWNER');","NAR('土手の道は、花見客でぎっしりと埋まってい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家族連れに、学生のグループに……肩がぶ\nつかって、なかなか前に進めない)');","KWA();","NAM('セスマイア');","MES('すげえ人だな。まるで戦の前の陣みてえだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('休みの日のお昼前ですから……。');","KWA();","EEN('label2');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
