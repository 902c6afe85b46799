local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('その言葉に、胸の奥がどくんと鳴った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ゆうべ……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずっと、オルラヴィンさんのそばに……)');","KWA();","EEN('label11');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
