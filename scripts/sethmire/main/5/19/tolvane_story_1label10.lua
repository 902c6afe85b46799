local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":["sound/qk_02_05_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('……はは。いつかの俺の台詞、そのまま返さ\nれちまったな。');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
