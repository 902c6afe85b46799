local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('行ってらっしゃいませ。今日の報せが、あな\nたにとって良きものでありますように。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。行ってきます。');","KWA();","NAM('タムリゼル');","MES('帰りをお待ちしております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('NULL');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
