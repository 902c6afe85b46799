local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('顔を洗って庭に出ると、朝の空気はまだ少し\nひんやりとしていた。');","KWA();","NAM('$OWNER');","NAR('祖母が花を植えていた一角に、しゃがみ込む\n人影がある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、こんなに早くから)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何をしているんだろう)');","KWA();","NAM('$OWNER');","NAR('そっと近づくと、土の匂いがふわりと鼻をく\nすぐった。');","KWA();","NAM('$OWNER');","NAR('花壇には、小さな苗がいくつも並べて植えら\nれている。');","KWA();","EEN('label4');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
