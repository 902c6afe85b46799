local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('はい。家主殿、これをご覧ください。');","KWA();","NAM('タムリゼル');","MES('嵐の夜からの揺らぎを、時刻と場所ごとに書\nき並べたものです。');","KWA();","EEN('label3');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
