local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……お前の顔を見れば、わかる。');","KWA();","NAM('カルヴォルン');","MES('道が開くまでの日々は、これまでと何も変わ\nらぬ。お前は、お前の戦をせよ。');","KWA();","NAM('カルヴォルン');","MES('タムリゼル。家主にもわかるよう話せ。');","KWA();","EEN('label2');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
