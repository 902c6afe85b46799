local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f3c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('皆が下でお待ちです。早くあなたに服を見せ\nたいそうで。');","KWA();","NAM('タムリゼル');","MES('着替えたら、下りていらっしゃい。遅れると\nカルヴォルンが騒ぎますので。');","KWA();","EEN('label2');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
