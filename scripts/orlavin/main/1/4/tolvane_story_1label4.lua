local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、$FIRSTNAMEは厳しいね。でも、そういう\nところもかわいいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('か、からかわないでください！');","KWA();","NAM('$OWNER');","NAR('言い返しながらも、頬が熱くなっていくのが\n自分でもわかった。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは楽しそうに目を細めてか\nら、小さく首をかしげた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(すっかり、この人のペースに巻き込まれて\nる……)');","KWA();","EEN('label5');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
