local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('物語は、歴史そのものよりも、人の心に残り\nます。');","KWA();","NAM('タムリゼル');","MES('人は物語で英雄を知り、その装いに憧れる。\nそうして流行りは、四百年続くのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の思い出まで、書き換わってる……)');","KWA();","EEN('label9');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()
