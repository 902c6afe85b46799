local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、本当に時間がないんです。そろそろ離\nしてください。');","KWA();","NAM('オルラヴィン');","MES('ええ？\u3000せっかく君をこうして抱きしめてい\nられるのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('抱きしめてって……転びかけただけです！');","KWA();","NAM('オルラヴィン');","MES('わかった、わかった。続きは、君が帰ってき\nてからにしよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('続きなんてありません！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本気なのか冗談なのか、わからない……)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
