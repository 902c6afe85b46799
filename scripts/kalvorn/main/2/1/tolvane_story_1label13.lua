local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あやつに言われずとも出ていく。だが、その\n前に申し渡すことがある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('申し渡す……？\u3000何ですか、改まって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嫌な予感しかしない……)');","KWA();","EEN('NULL');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
