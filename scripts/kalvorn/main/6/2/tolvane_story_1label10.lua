local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('タムリゼル。貴様、揺らぐたびに、それほど\n痛むのか。');","KWA();","NAM('カルヴォルン');","MES('隠すな。真っ先に俺に言えと、髪を断った夜\nに申したはずだ。');","KWA();","EEN('label11');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
