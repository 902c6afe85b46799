local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊蓮司');","MES('カルヴォルン殿のお言葉、承りました。');","KWA();","NAM('榊蓮司');","MES('私も、その日までにできる限りの支度を整え\nておきます。');","KWA();","EEN('label13');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
