local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('行ってらっしゃい。どうか気をつけて……！');","KWA();","NAM('$OWNER');","NAR('玄関の戸が閉まると、外の足音はすぐに聞こ\nえなくなった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんとオルラヴィンさん、無\n事だといいけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんたちまで、捕まったりしな\nいよね……？)');","KWA();","EEN('label9');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
