local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('おい、起きよ。朝だ。');","KWA();","NAM('$OWNER');","NAR('布団の山は、ぴくりとも動かない。');","KWA();","NAM('カルヴォルン');","MES('(……聞こえておらぬのか、この騒ぎが)');","KWA();","EEN('label9');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
