local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長が、私を知ってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(期限も、あの日のまま)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(世界が、元に戻りかけてるんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それって、オルラヴィンさんが帰る覚悟を\n決めたから……？)');","KWA();","NAM('$OWNER');","NAR('胸の奥が、きゅっと痛んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめ。今は、目の前のことをやらなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ここで企画を通せなかったら、あの人に合\nわせる顔がない)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
