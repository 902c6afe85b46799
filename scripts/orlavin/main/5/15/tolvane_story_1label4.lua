local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_03ba_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('では、参りましょうか。$LASTNAMEさん。');","KWA();","NAM('オルラヴィン');","MES('……なんてね。似合ってた？\u3000今夜の僕は、\n君の運転手なんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。よろしくお願いします。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
