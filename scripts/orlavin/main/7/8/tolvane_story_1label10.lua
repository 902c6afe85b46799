local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('足音が、私の部屋の前で止まった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(来る……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(笑わなきゃ。……ううん、泣いてもいいっ\nて、カルヴォルンさんは言ってた)');","KWA();","NAM('$OWNER');","NAR('私はとっさに布団へもぐり、目を閉じた。');","KWA();","NAM('$OWNER');","NAR('戸が、静かに開いた。');","KWA();","EEN('label11');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
