local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('だから、俺がそばにいる。');","KWA();","NAM('タムリゼル');","MES('あなたに、揺らぎが斬れるとでも？');","KWA();","NAM('カルヴォルン');","MES('斬れぬなら、こやつの手を掴んで離さぬまで\nだ。');","KWA();","NAM('タムリゼル');","MES('……相変わらず、無茶ばかり言うのですね。');","KWA();","EEN('label13');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
