local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct17.jpg"],"sounds":["sound/qk_04_00_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('……お世話になります。この借りは、いずれ\n必ずお返しします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四人そろって、頭を下げられちゃった……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなふうに頼まれたら、断れるわけない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。しばらくの間だけ、です\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('その代わり、この家のルールには従ってもら\nいますからね。');","KWA();","STO('0');","EEN('label16');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
