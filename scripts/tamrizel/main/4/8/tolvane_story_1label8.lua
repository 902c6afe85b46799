local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜の九時。原稿を編集長に手渡して、私はよ\nうやく大きく息をついた。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの几帳面な字を、もう一度眺\nめる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの夜、つまらない話ですよねって謝った\n私に……)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
