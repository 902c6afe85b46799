local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('部屋まで送ってくれたオルラヴィンさんは、\n戸口でなかなか立ち去ろうとしなかった。');","KWA();","NAM('オルラヴィン');","MES('今夜は、君を一人にしたくないな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この部屋には、誰も入らないでって言って\nあるのに)');","KWA();","EEN('label2');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
