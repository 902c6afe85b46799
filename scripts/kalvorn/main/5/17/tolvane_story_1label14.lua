local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ここにおります、家主殿。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。');","KWA();","NAM('タムリゼル');","MES('帳面のこと、今夜も変わりありません。揺ら\nぎは、起きておりません。');","KWA();","EEN('label15');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
