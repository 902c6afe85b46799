local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今朝の話の続きでしょう。顔に書いてありま\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('う……。');","KWA();","NAM('タムリゼル');","MES('ご安心を。何も聞かなかったことにいたしま\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それって、全部聞いてたってことじゃないで\nすか。');","KWA();","NAM('タムリゼル');","MES('さて。私は、読書の続きをいたします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ばれてる……？\u3000半分くらい？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、私はこれで……。');","KWA();","EEN('label7');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
