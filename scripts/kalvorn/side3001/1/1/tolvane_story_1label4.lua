local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('寝返りを打つたびに、床板が小さく軋む。そ\nの音ばかりが耳についた。');","KWA();","NAM('カルヴォルン');","MES('(この世の夜は、静かすぎるのだ)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
