local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('西日に照らされた横顔を、私はそっと見上げ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日は、いつもより少しだけ、穏やかな顔\nをしてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(家来ごっこも、本当は、私を楽しませるた\nめだったのかな)');","KWA();","NAM('$OWNER');","NAR('寄せては返す波の音が、足元まで静かに届い\nてくる。');","KWA();","EEN('label6');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
