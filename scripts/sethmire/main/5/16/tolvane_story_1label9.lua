local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_lg_l.png","chara/qk_01_f9_lg_l.png","chara/qk_04ea_lg_r.png","chara/qk_04_f20_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('俺を裏切る前に、己を裁くつもりか。');","KWA();","NAM('タムリゼル');","MES('はい。主を裏切る家臣には、それしかござい\nません。');","KWA();","EEN('label10');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
