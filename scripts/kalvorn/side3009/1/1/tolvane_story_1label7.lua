local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('見よ。窓の外まで、凍えておるようだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、今夜は冷えますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(夜のカルヴォルンさんの部屋って、なんだ\nか落ち着かない)');","KWA();","NAM('カルヴォルン');","MES('突っ立っておらずに、こちらへ来い、\n$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こちらって……布団の上、だよね)');","KWA();","NAM('カルヴォルン');","MES('遠慮はいらぬ。俺の布団は、お前一人増えた\nくらいで狭くはならん。');","KWA();","EEN('label8');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
