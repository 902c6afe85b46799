local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋に戻っても、眠れるはずがなかった。');","KWA();","NAM('$OWNER');","NAR('雨戸の隙間から、ときおり青白い光が差し込\nんでくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本心を、持たせてやれ……か)');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの言葉が、耳の奥で繰り返\nされていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の本心って、何なんだろう)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
