local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あと少しとの仰せで、何刻が過ぎましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('うっ……。');","KWA();","NAM('タムリゼル');","MES('筆を置きなさい。これは、忠告です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、あと一段落だけ……。');","KWA();","EEN('label9');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
