local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f6_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('榊');","MES('編集長。まだいらしたんですね。');","KWA();","NAM('ゼンブロート');","MES('いたら悪い？\u3000例の特集の資料、明日の朝に\nはそろうのよね。');","KWA();","EEN('label5');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
