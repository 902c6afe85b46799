local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('帰り道の足取りは、ここ何日かでいちばん軽\nかった。');","KWA();","NAM('$OWNER');","NAR('企画が一本、通る。やっと、記事が書ける。');","KWA();","NAM('$OWNER');","NAR('気がつけば、鼻歌まで歌っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(早く、誰かに話したいな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんたちが帰ってきたら、真っ\n先に伝えよう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜も、家には誰もいないかもしれないけ\nど)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
