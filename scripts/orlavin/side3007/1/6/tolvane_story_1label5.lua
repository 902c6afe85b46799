local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ボウルを二つ並べて、それぞれ二種類の粉に\n水を少しずつ加えていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帳面には、「耳たぶくらいの柔らかさ」って\n書いてありますね。');","KWA();","NAM('$OWNER');","NAR('両手で、ぐいぐいとこねる。粉っぽかった生\n地が、だんだんまとまってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('思ったより力がいるんですね……。');","KWA();","NAM('$OWNER');","NAR('隣でこねていたオルラヴィンさんの生地は、\nもうつるりとなめらかだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、上手すぎませんか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(毎日台所に立っているだけあって、手つき\nに迷いがない)');","KWA();","EEN('label6');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
