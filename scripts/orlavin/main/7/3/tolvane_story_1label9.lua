local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋に戻っても、私はなかなか布団に入れな\nかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人が、本当に帰ってしまう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それに、みんなまで。この家に四人が来て\nから、一人の夜なんてなかったのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(にぎやかな朝ごはんも、カルヴォルンさん\nの小言も)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(全部、明日の夜で終わってしまう)');","KWA();","NAM('$OWNER');","NAR('窓の外で、風が低くうなり続けていた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
