local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s002_t1.jpg","chara/qk_02ba_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_03ba_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('軍師殿に着せられたんだよ。窮屈でかなわね\nえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、見違えました。すごく素敵です。');","KWA();","EEN('label5');"] ]]
function story_1100050024()
	setupResource(a)
	startScript(b)
end
story_1100050024()
