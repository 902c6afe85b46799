local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_01e_lg_l.png","chara/qk_01_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('時をくれ、だと？\u3000戻るべき城すら、もはや\n残っておらぬやもしれんのだぞ。');","KWA();","NAM('タムリゼル');","MES('承知の上です。それでも、帰らねばなりませ\nん。');","KWA();","EEN('label2');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
