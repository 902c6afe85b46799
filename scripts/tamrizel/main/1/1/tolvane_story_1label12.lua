local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('戸を閉めなさい。ほかの方々には聞かれたく\nありません。');","KWA();","NAM('$OWNER');","NAR('言われたとおりに戸を閉めると、タムリゼル\nさんは机から一冊の雑誌を取り上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それ、私が会社から持ち帰った雑誌……。');","KWA();","NAM('タムリゼル');","MES('ええ。夜の間に、読ませていただきました。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
