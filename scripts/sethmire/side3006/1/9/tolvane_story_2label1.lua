local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t2.jpg","chara/qk_02c_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('もうすぐ着くからな。それまで、俺にしっか\nりつかまってろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。');","KWA();","NAM('$OWNER');","NAR('電車が揺れるたびに、セスマイアさんのたく\nましい腕が、私をそっと支えてくれる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この腕の中なら、揺れるのも怖くない)');","KWA();","NAM('$OWNER');","NAR('窓の外の夕日が、町の向こうへ少しずつ沈ん\nでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家に着いたら、お返しを渡そう)');","KWA();","EEN('label2');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
