local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('人の気配に、つい体が動いてしまいました。\n不覚です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もしかして、ひと晩中ここにいたんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('廊下で見張りをしてるんだと思ってました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつの間に、部屋の中に入ったんですか？');","KWA();","EEN('label11');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
