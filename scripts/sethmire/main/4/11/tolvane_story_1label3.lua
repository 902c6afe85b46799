local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('戻ったか、$FIRSTNAME。朝から走っておったの\nか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！\u3000帰っていらしたんです\nね。');","KWA();","NAM('カルヴォルン');","MES('夜明け前にな。すぐにまた出る。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんも、一緒ですか？');","KWA();","NAM('カルヴォルン');","MES('ああ。あやつは今、湯殿で顔を洗っておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった……。');","KWA();","NAM('カルヴォルン');","MES('……ふむ。お前、少し痩せたか。');","KWA();","EEN('label4');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
