local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('少しでも眠ったほうがいい。明日も、仕事だ\nろう？');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEまで倒れたら、タムリゼルが悲しむ\nからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(眠れるわけない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、今、何を考えてるんだろ\nう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、私の顔なんて見たくないのかな)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
