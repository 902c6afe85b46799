local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('……いいわ。そこまで言うなら、書いてごら\nんなさい。');","KWA();","NAM('ゼンブロート');","MES('企画書は今日中。原稿は明日の朝まで。今度\nこそ、遅れないこと。');","KWA();","NAM('ゼンブロート');","MES('中途半端なものを出したら、その時は本当に\n降ろすわよ。');","KWA();","EEN('label3');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
