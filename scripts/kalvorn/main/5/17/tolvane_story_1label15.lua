local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そうですか……。');","KWA();","NAM('タムリゼル');","MES('静かなのがよいことなのか、それとも悪いこ\nとなのか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(揺らぎが起きないのは、帰り道が閉じてい\nるということ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それにほっとしてる私は、ずるいのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ごはんにしましょう、タムリゼルさん。');","KWA();","EEN('NULL');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
