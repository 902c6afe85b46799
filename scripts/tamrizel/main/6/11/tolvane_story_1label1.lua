local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct120.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('翌朝も、その次の夜も、書斎の戸は閉ざされ\nたままだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、おはようございます。今日\nから、取材の準備に入ります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長から任されたのは、ファッションの記\n事なんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('子どもの頃から、ずっと作ってみたかった頁\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嬉しいはずなのに、タムリゼルさんに聞いて\nもらえないと、喜びが半分みたいで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('行ってきます。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
