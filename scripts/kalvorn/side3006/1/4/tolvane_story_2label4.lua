local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんが出ていくと、私はクロー\nゼットを勢いよく開けた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あのワンピースは……ちょっと気合いが入\nりすぎかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ううん、いちばんいいのを着てこいって言\nわれたんだから)');","KWA();","NAM('$OWNER');","NAR('鏡の前で何度も服を合わせて、気づけば三十\n分が過ぎていた。');","KWA();","NAM('$OWNER');","NAR('最後に、春色のリップを少しだけ引いて、私\nは部屋を出た。');","KWA();","EEN('NULL');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
