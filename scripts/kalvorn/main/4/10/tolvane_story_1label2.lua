local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('だが、ひとつだけ確かなことがある。');","KWA();","NAM('カルヴォルン');","MES('題がどう化けようと、中身はお前の書いたま\nま、一文字も変わっておらぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言われてみれば、そうだ。変わったのは、\n題と欄の名前だけ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、もし明日、編集長の前でまた変わっ\nていたら……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうなったら、言い訳なんてきっと聞いて\nもらえない)');","KWA();","EEN('label3');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
