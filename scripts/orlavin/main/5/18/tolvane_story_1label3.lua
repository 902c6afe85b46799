local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_04bc_lg_l.png","chara/qk_04_f4c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('我らの言葉で書かれたままだな。');","KWA();","NAM('タムリゼル');","MES('ええ。私が自ら書いたものだけは、変わりま\nせんでした。');","KWA();","NAM('タムリゼル');","MES('ここには、天正十四年までの元の世の歴史が\n残っております。');","KWA();","NAM('カルヴォルン');","MES('……続けよ。');","KWA();","EEN('label4');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
