local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おや。誰かと思えば、$FIRSTNAMEじゃないか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん！？');","KWA();","NAM('オルラヴィン');","MES('ふふ、君が来てくれるなんてね。今日はいい\n日だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日の撮影って、オルラヴィンさんの巻頭な\nんですか……！');","KWA();","EEN('NULL');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
