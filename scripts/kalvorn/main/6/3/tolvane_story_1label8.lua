local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('軍師殿。今宵は、よう付き添うてくれた。');","KWA();","NAM('カルヴォルン');","MES('貴様にも、いずれ決めてもらわねばならぬこ\nとがある。それは、日を改めて話す。');","KWA();","NAM('カルヴォルン');","MES('今しばらく、馬を頼む。');","KWA();","EEN('label9');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
