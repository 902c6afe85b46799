local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('私の、何だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言ったら、もう戻れない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私の……いちばん大切な人です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行かないでほしい。ずっと、そばにいてほし\nい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当は、ずっとそう言いたかったんです！');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME……。');","KWA();","NAM('$OWNER');","NAR('暗闇の中で、大きな手が、私の頬へと伸ばさ\nれた。');","KWA();","EEN('label7');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
