local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_01e_lg_l.png","chara/qk_01_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('お待ちなさい、カルヴォルン。');","KWA();","NAM('カルヴォルン');","MES('何だ。文句でもあるのか。');","KWA();","NAM('カルヴォルン');","MES('この屋敷を本陣と定めたのは俺だ。家主の扱\nいも、俺が決める。');","KWA();","EEN('label14');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
