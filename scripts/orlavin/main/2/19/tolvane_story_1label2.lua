local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t3.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('原稿は通すわ。それと別館の特集、榊くんが\nあなたを推薦してきたの。');","KWA();","EEN('label3');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
