local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_05ea_lg_l.png","chara/qk_05_f1_lg_l.png","chara/qk_01ba_lg_r.png","chara/qk_01_f1_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('軍師殿。首尾はどうだ。');","KWA();","NAM('カルヴォルン');","MES('主だった客は、そろったか。');","KWA();","NAM('榊');","MES('はい。残るは、数名のみでございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、そのお姿……。');","KWA();","EEN('label15');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
