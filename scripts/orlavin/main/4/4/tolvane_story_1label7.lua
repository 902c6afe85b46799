local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('家主殿。出かける前に、これを。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ……お弁当、ですか。');","KWA();","NAM('タムリゼル');","MES('オルラヴィンが、まだ暗いうちに台所で作っ\nていたものです。');","KWA();","NAM('タムリゼル');","MES('あなたに渡すよう、私が頼まれました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんが……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('初めてのお仕事の日なのに、私の分まで作っ\nてくれたんですね。');","KWA();","EEN('label8');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
