local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s044_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('ふと、今夜テレビで耳にした言葉がよみがえ\nる。');","KWA();","NAM('$OWNER');","NAR('『人を好きになるのは、どうしようもないこ\nと』');","KWA();","NAM('$OWNER');","NAR('画面の中のあの人は、どんな思いで、あの言\n葉を口にしたのだろう。');","KWA();","NAM('$OWNER');","NAR('私はそのまま、目を閉じた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
