local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺が行けぬのなら、軍師殿を付けるまでだ。');","KWA();","NAM('カルヴォルン');","MES('文句はあるまい。俺に来るなと言ったのは、\nお前なのだからな。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは腕を組んで、さも当然と\nいう顔をしている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、あんなにあっさり引き下がったん\nだ……)');","KWA();","NAM('カルヴォルン');","MES('軍師殿。道中、こやつから目を離すな。');","KWA();","NAM('カルヴォルン');","MES('揺らぎの兆しがあれば、すぐに知らせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……。本当に、心配性なんですから。');","KWA();","EEN('NULL');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
