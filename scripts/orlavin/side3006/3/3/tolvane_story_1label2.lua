local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……本当はね、少し怖かったんだ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEに喜んでもらえなかったら、どうし\nようって。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは照れくさそうに、西の空\nへ目をそらした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('怖かった……？\u3000オルラヴィンさんが、です\nか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつも余裕があるように見えるのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私と同じ気持ちだったんだ)');","KWA();","EEN('label3');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
