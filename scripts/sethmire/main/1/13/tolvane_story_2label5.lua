local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(きゃっ……！\u3000今の、雷？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、胸がざわざわする)');","KWA();","NAM('$OWNER');","NAR('その夜、遅くから降り出した雨は、明け方近\nくまで降り続いた。');","KWA();","NAM('$OWNER');","NAR('屋根を叩く雨音を聞きながら、私はなかなか\n寝つけずにいた。');","KWA();","NAM('$OWNER');","NAR('四人がこの家に現れたあの夜も、こんな嵐が\n吹き荒れていた。');","KWA();","NAM('$OWNER');","NAR('突然始まった、にぎやかで不思議な毎日。');","KWA();","NAM('$OWNER');","NAR('それがいつまでも続くと、この時の私は、ま\nだ疑いもしなかった。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
