local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('我らがなぜここへ来たのか。城はあれからど\nうなったのか。');","KWA();","NAM('タムリゼル');","MES('そして、どうすれば元の時代へ帰れるのか。');","KWA();","NAM('タムリゼル');","MES('知らねばならぬことが、山ほどあるのです。');","KWA();","NAM('タムリゼル');","MES('カルヴォルンを無事に城へお帰しする。それ\nが私の務めですから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。字の読み方なら、いくら\nでも教えます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そのための、勉強なんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだよね。この人たちには、帰る場所が\nあるんだ)');","KWA();","EEN('NULL');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
