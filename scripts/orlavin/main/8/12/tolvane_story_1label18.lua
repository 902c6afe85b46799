local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_04ac_lg_r.png","chara/qk_04_f4a_lg_r.png","chara/qk_01ac_lg_l.png","chara/qk_01_f1a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('貴様ら、我らを置いて楽しんでおるとはな。');","KWA();","NAM('カルヴォルン');","MES('残りは我らが引き受ける。オルラヴィン、家\n主を連れて先に行け。');","KWA();","NAM('タムリゼル');","MES('城下までの道は、空けておきました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんも、タムリゼルさんも。\nみんな、来てくれた)');","KWA();","EEN('label19');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
