local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社を出ると、通りはもう夕暮れの色に染ま\nり始めていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せっかく編集部に来たのに、記事も書かせ\nてもらえないなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、そんなに編集長を怒らせるようなこと\nをしたのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家に帰ったら、みんなにどんな顔をすれば\nいいんだろう)');","KWA();","NAM('$OWNER');","NAR('「お仕事お疲れさま、家主さん」――背後か\nら、柔らかな声がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……オルラヴィンさん！？');","KWA();","NAM('$OWNER');","NAR('振り返った私は、思わず目を見開いた。');","KWA();","EEN('label4');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
