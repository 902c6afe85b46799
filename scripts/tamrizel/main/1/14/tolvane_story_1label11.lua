local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_sup.png","chara/qk_04_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……なぜ笑うのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、本当にその気なら、わざわざ言わな\nいでしょう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ、ちょっと困った顔をした)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、意外とわかりやすいのかも)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、ふいと私から顔をそむけ\nて、静かに立ち上がった。');","KWA();","EEN('label12');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
