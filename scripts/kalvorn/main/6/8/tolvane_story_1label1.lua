local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルン。刻限は、おおよそ読めており\nます。');","KWA();","NAM('タムリゼル');","MES('今宵から数えて、七日後の夜。');","KWA();","NAM('タムリゼル');","MES('それを逃せば、次に波が重なるのは、いつに\nなるかわかりません。');","KWA();","EEN('label2');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
