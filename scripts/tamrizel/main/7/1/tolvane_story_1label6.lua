local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(なのに、どうしてだろう)');","KWA();","NAM('タムリゼル');","MES('$LASTNAME殿にも、ご心配をおかけしました。\nもう、あのような真似はいたしませぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その言葉が、お別れの挨拶みたいに聞こえ\nる)');","KWA();","EEN('label7');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
