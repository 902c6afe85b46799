local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('殿に仕えた日、私は誓いました。何があろう\nと、おそばを離れぬと。');","KWA();","NAM('$OWNER');","NAR('隣で、組んだ指に力がこもる気配がした。');","KWA();","NAM('$OWNER');","NAR('眼鏡の奥の目は、雨の向こうの、ずっと遠く\nを見ているようだった。');","KWA();","NAM('タムリゼル');","MES('それなのに私は、殿が最も私を必要とされた\n夜に、ここにいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、タムリゼルさんのせいじゃありませ\nん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(雷に打たれて、気がついたらこの時代に来\nていたんだもの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰にも、どうにもできなかったことです。');","KWA();","EEN('label9');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
