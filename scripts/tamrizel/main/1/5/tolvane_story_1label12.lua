local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……何を見せるつもりです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まだ内緒です。でも、きっと驚きますよ。');","KWA();","NAM('タムリゼル');","MES('驚かせるのは構いませんが、あの男を怒らせ\nるのはおやめなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気をつけます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、これで信じてもらえるかな)');","KWA();","NAM('$OWNER');","NAR('ポケットのスマホを、ぎゅっと握りしめる。');","KWA();","NAM('$OWNER');","NAR('四百年の時を越える証が、この小さな機械に\n詰まっているといいのだけれど。');","KWA();","EEN('NULL');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
