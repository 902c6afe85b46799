local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct32.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('でも、配属されたのは営業部でした。本屋さ\nんを回って、雑誌を置いてもらう仕事です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('上司がとても厳しい人で、売り上げが悪いと\n何を言っても聞いてもらえなくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('毎晩、頭を下げる練習をしてから寝てたくら\nいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつか編集部に行けるって信じて、何年か頑\n張りました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やっと異動できたと思ったら、歴史雑誌の編\n集部だったんですけどね。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
