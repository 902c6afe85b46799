local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg","chara/qk_04ac_lg_r.png","chara/qk_04_f4a_lg_r.png","chara/qk_01ac_lg_l.png","chara/qk_01_f4a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは、雨に打たれるのもかまわ\nずに、深く頭を下げた。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは腕を組んだまま、この家\nをじっと見上げている。');","KWA();","NAM('$OWNER');","NAR('まるで、もう一つの城に、別れを告げるかの\nように。');","KWA();","EEN('label5');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
