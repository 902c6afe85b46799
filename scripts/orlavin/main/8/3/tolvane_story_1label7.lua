local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAMEさん。今日も一日、お疲\nれさま。');","KWA();","NAM('オルラヴィン');","MES('遅くなるって連絡はもらっていたけど、顔を\n見るまで眠れなくてね。');","KWA();","NAM('オルラヴィン');","MES('お茶を淹れるよ。座って。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……ずっと、待っていてく\nれたんですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい、こんな時間まで。');","KWA();","EEN('label8');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
