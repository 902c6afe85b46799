local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04ac_lg_r.png","chara/qk_04_f4a_lg_r.png","chara/qk_03ac_lg_l.png","chara/qk_03_f8a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('この風では、刻限までに塔へ着けるかどうか\nも、わかりません。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEは大丈夫？\u3000息が上がってるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('平気です。それより、駅前まで行けば、タク\nシーがあります！');","KWA();","EEN('label5');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
