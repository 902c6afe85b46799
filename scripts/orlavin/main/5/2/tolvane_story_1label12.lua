local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(本当は、このままでいたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人の腕の中は、こんなに温かいのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、ここで甘えたら、今までの頑張りが\n無駄になる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちゃんと、自分の足で立たなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せめて、この気持ちだけは伝えたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('胸の前に回された手を握りかえしてから、私\nはゆっくりとその腕をほどいた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
