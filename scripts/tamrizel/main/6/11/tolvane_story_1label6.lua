local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ここが、取材先のブランドの事務所……)');","KWA();","NAM('$OWNER');","NAR('翌日の午後。明るい光の差し込む部屋に、色\nとりどりの服が並んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ずっと憧れていた世界が、今、目の前に広\nがっている)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(雑誌の頁で見ていた服が、こんなに近くに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(しっかりしなきゃ。ここからが、私の戦だ)');","KWA();","EEN('label7');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
