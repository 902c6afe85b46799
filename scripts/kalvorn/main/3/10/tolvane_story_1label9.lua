local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ええ。私も、退くつもりはありません。');","KWA();","NAM('タムリゼル');","MES('カルヴォルン。この方を、この屋敷に縛りつ\nけておくおつもりですか。');","KWA();","EEN('label10');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
