local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ああ、こんな格好でごめんね。ちょっと庭で\n汗を流していてね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('庭で汗を……ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(頬にも袖にも、べったり土がついてる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだろう、すごく嫌な予感がする)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、庭でいったい何を？');","KWA();","EEN('label8');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
