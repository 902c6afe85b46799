local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……よし、もう一回描く。今度はちゃんと見\nながら描くから、$FIRSTNAMEちゃんは動くな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、私がモデルですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな、じっと見られるなんて……)');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは新しい半紙を広げると、筆\nに墨を含ませた。');","KWA();","EEN('label23');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
