local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ、$FIRSTNAMEさん。');","KWA();","NAM('オルラヴィン');","MES('もし僕がいなくなっても、笑っていてね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('オルラヴィン');","MES('……なんてね。ちょっと、言ってみたくなっ\nたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな冗談、やめてください。');","KWA();","EEN('label4');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
