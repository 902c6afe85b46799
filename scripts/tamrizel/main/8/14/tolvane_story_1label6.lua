local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f2_lg_r.png","chara/qk_02ea_lg_l.png","chara/qk_02_f7_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('タムリゼル殿が、初めてご自分のために選ば\nれた道です。');","KWA();","NAM('榊');","MES('笑って、背中を押して差し上げましょう。');","KWA();","EEN('label7');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
