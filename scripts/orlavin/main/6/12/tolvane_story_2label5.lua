local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(目を閉じると、あの人の笑顔ばかり浮かぶ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人の胸で、泣いてしまえたらいいのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……そんなこと、できるわけないよね)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
