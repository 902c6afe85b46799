local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、僕はね、この時代の雑誌を読むの\nが好きなんだ。');","KWA();","NAM('オルラヴィン');","MES('知らない言葉ばかりなのに、書いた人の好き\nなものだけは、ちゃんと伝わってくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('書いた人の、好きなもの……。');","KWA();","EEN('label5');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
