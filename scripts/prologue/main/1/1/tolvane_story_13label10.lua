local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04a_lg_l.png","chara/qk_04_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('ようやく入ってきたか、タムリゼル。');","KWA();","NAM('タムリゼル');","MES('カルヴォルン。なぜ他人の屋敷で、そうも我\nが物顔でくつろいでいるのです。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAMEが茶を出したからだ。なかなか気が\n利くではないか。');","KWA();","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
