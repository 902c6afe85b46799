local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、驚いた？\u3000榊が、この時代の服を見立\nててくれたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごく似合ってます……。どこから見ても、\n今の人みたいです。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEにそう言ってもらえると、着てきた\nかいがあるよ。');","KWA();","EEN('label5');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
