local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('セスマイア、貴様……。いや、よい。酒の名\nも読まずに飲むこやつも悪い。');","KWA();","NAM('$OWNER');","NAR('ため息をついたカルヴォルンさんが、すっと\n私の前にしゃがみ込む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、カルヴォルンさん、怒ってますね。眉\nが、こーんなになってますよ。');","KWA();","NAM('カルヴォルン');","MES('怒ってなどおらん。だが、少し頭を冷やせ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ、大きな手が、私のほっぺに……)');","KWA();","EEN('label3');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
