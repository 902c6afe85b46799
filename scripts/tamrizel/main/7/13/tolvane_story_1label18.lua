local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('タムリゼルめ、今日も部屋にこもっておるの\nか。');","KWA();","NAM('カルヴォルン');","MES('帰ってからというもの、暇さえあれば筆ばか\nり握りおって。');","KWA();","EEN('label19');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
