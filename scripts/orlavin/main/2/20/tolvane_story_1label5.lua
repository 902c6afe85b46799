local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_d_woman3_lg_r.png","chara/qk_d_woman_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('通行人Ａ');","MES('ねえ、あの人モデルかな？\u3000めちゃくちゃ格\n好いいんだけど！');","KWA();","NAM('通行人Ｂ');","MES('一人で来てるのかな。声かけてみる？');","KWA();","NAM('通行人Ａ');","MES('無理無理！\u3000近くで見たら緊張しちゃう。');","KWA();","EEN('label6');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
