local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_up.png","chara/qk_04_f7a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……不審な動きがあれば、即座に斬ります。\nそれでよろしければ、入りましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、それで結構です。……たぶん。');","KWA();","NAM('$OWNER');","NAR('こうして私は、刀を腰に帯びた濡れ鼠の男の\n人を、自分から家に招き入れてしまった。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
