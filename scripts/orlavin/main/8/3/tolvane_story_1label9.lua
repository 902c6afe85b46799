local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋に戻っても、私はなかなか布団に入れな\nかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人が、本当に帰ってしまう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(湯気の立つお茶も、あの笑顔も、もうすぐ\n見られなくなる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行かないでって泣いて頼めたら、どんなに\n楽だろう)');","KWA();","NAM('$OWNER');","NAR('窓の外で、風が低くうなり続けていた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
