local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかった。その顔が見られただけで、作った\n甲斐があったよ。');","KWA();","NAM('オルラヴィン');","MES('鍋の蓋のことは、どうか忘れてね。');","KWA();","EEN('label9');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
