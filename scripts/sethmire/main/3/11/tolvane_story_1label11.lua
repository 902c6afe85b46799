local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_03ca_lg_l.png","chara/qk_03_f6_lg_l.png","chara/qk_d_pardrigo_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('もでる、というのは、絵姿の手本になること\nらしいね。僕にはよくわからないけど。');","KWA();","NAM('パルドリゴ');","MES('この顔、この立ち姿、浮世離れした空気。十\n年に一人の逸材だよ。');","KWA();","NAM('パルドリゴ');","MES('次の号の巻頭を、ぜひ彼で飾りたい。悪い話\nではないはずだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさんが、モデルに……！？');","KWA();","EEN('NULL');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
