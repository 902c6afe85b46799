local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城では、よく夜番を務めました。眠らずにい\nるのは、慣れております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、タムリゼルさんも眠らないと。');","KWA();","NAM('タムリゼル');","MES('あなたが眠れば、私も休みます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずるいです、そんな言い方。');","KWA();","NAM('タムリゼル');","MES('何とでもおっしゃい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……原稿、まだ終わってないのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(書きかけの一段落が、頭から離れない)');","KWA();","EEN('label21');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
