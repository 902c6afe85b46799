local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('少しだけなら……。みんなを待たせちゃいけ\nませんし。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当は、もっとずっと歩いていたいけど)');","KWA();","NAM('$OWNER');","NAR('セスマイアさんに手を引かれるまま、テラス\nの階段を下りた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
