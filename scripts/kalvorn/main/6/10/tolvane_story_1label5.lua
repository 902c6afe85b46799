local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g22_s006_t2.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん。');","KWA();","NAM('ゼンブロート');","MES('守られてばかりじゃ、だめよ。');","KWA();","NAM('ゼンブロート');","MES('向こうの編集部でも、あなたの言葉で勝負し\nなさい。');","KWA();","NAM('ゼンブロート');","MES('今夜は、ここまで。気をつけて帰りなさい。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
