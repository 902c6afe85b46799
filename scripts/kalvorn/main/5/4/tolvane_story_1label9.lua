local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f7_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('やめてください！\u3000今すぐ、その刀を下ろし\nて！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(怖い。でも、ここで退いたら……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんは、私たちのことを思ってる\nだけで……！');","KWA();","EEN('label10');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
