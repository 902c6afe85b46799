local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('このコラムをあなたに任せたのは、私よ。');","KWA();","NAM('ゼンブロート');","MES('不人気の欄でも、誌面の一部なの。あなたの\n遊び場じゃないわ。');","KWA();","NAM('ゼンブロート');","MES('この原稿は、載せられない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願いします、もう一度だけ、話を……！');","KWA();","EEN('label5');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
