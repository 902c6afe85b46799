local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f2_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('コルダヴィル');","MES('まあ、ご丁寧に。……でも、あたしの目はご\nまかせないわよ。');","KWA();","NAM('コルダヴィル');","MES('今の見つめ合い方、ただの親戚じゃないわ。\n$FIRSTNAMEちゃんのいい人でしょう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いい人って……違います！');","KWA();","EEN('label3');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
