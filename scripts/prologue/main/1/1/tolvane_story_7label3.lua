local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01a_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('？？？');","MES('おい。聞いているのか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい！');","KWA();","NAM('？？？');","MES('人に名を問うなら、まずは己から名乗るもの\nだ。貴様が名乗れ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この状況で、自己紹介……？)');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
