local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_sup.png","chara/qk_01_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('寒くはないか？\u3000肩が布団から出ておるぞ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは私の肩まで、布団をそっ\nと引き上げてくれた。');","KWA();","NAM('$OWNER');","NAR('そのまま、大きな手が私の背中にとどまる。');","KWA();","NAM('$OWNER');","NAR('布団の中が、少しずつ温かくなっていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(温めてもらってるの、私のほうだ)');","KWA();","EEN('label21');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
