local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('動くな。筆が乱れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背中に、カルヴォルンさんの胸が当たって\nる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう、息をするのも緊張する)');","KWA();","EEN('label27');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
