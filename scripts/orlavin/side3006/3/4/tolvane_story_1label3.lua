local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_sup.png","chara/qk_03_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('貸して、$FIRSTNAME。僕がつけてあげる。');","KWA();","NAM('$OWNER');","NAR('あの人の指が、おずおずと髪に触れる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(指先が、耳をかすめそう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……似合いますか？');","KWA();","NAM('$OWNER');","NAR('耳元で、小さく息をのむ気配がした。');","KWA();","EEN('label4');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
