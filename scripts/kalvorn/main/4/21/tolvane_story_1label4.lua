local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct40.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('ゲラの一番上には、『Hiiragi\\'s Voice』と\n『柊の城』の文字が刷られていた。');","KWA();","NAM('ゼンブロート');","MES('欄の名前を勝手に変えて、見出しには、どこ\nの誰とも知れない名前。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違います！\u3000私、そんなもの書いてません！');","KWA();","NAM('ゼンブロート');","MES('送られてきたのは、確かにあなたのアドレス\nからよ。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
