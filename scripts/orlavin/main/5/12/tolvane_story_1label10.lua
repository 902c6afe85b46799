local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('編集長');","MES('Your English is not good enough.');","KWA();","NAM('編集長');","MES('If you can\\'t write, you can\\'t work here.');","KWA();","NAM('$OWNER');","NAR('言葉の意味は、なんとなくわかった。');","KWA();","NAM('$OWNER');","NAR('わかってしまうことが、余計につらい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ここでも、私はいらないって言われてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(前の編集長に言われたのと、同じ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ううん。泣いてる場合じゃない)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
