local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_d_woman3_lg_r.png","chara/qk_d_woman_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('通行人Ａ');","MES('あれ？\u3000さっきの人、どこ行っちゃったの？');","KWA();","NAM('通行人Ｂ');","MES('女の人に引っぱられて、こっちのほうに行っ\nたと思うけど。');","KWA();","NAM('通行人Ｂ');","MES('もしかして、彼女さんだったのかな。');","KWA();","NAM('通行人Ａ');","MES('えー、残念。写真撮りたかったのに。');","KWA();","EEN('label12');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
