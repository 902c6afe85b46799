local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('胸がいっぱいで、すぐには駅へ向かう気にな\nれなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰かに、一番に伝えたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……その「誰か」の顔が、真っ先に浮かん\nだ)');","KWA();","NAM('$OWNER');","NAR('その時、鞄の中で携帯が震えた。');","KWA();","NAM('$OWNER');","NAR('榊さんからの、短いメッセージ。『カルヴォ\nルン殿が、そっちへ向かったよ』。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
