local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f19c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('蓮司のお見立てのとおりです。');","KWA();","NAM('タムリゼル');","MES('城の記録に残るのは、嵐の夜に消えた一人の\n家臣。それだけのこと。');","KWA();","NAM('タムリゼル');","MES('謀反人として名を残すより、はるかに良い。');","KWA();","EEN('label13');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
