local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('庭の大きな木の下に立つと、雨上がりの土の\nにおいがした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、ここに埋まっているのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四百年も前の箱なんて、残っているはずが\nない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、掘ってみてくれって、セスマイアさ\nんが書いてたんだもの)');","KWA();","NAM('$OWNER');","NAR('物置から出してきたスコップを、私は木の根\n元に突き立てた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
