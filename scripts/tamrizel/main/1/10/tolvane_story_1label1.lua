local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あ、榊さん。おはようございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、家でトラブルがあって……。お\n昼までには必ず行きます！');","KWA();","NAM('$OWNER');","NAR('電話の向こうの榊さんは、笑って「気をつけ\nておいで」と言ってくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった……怒られなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よし、急いで支度しなきゃ。……あれ？\u3000\n今、後ろで何か――)');","KWA();","EEN('label2');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
