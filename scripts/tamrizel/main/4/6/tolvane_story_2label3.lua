local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('オルラヴィンの言うとおりです。さあ、そろ\nそろ出ねば。');","KWA();","NAM('オルラヴィン');","MES('行ってらっしゃい。戸締まりは僕がしておく\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。お留守番、お願いしますね。');","KWA();","EEN('label4');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
