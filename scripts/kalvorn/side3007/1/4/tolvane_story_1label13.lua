local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s005_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('先を歩く者の背を守るのは、将の務めだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お店はこっちです。桜並木を抜けていくんで\nすよ。');","KWA();","NAM('$OWNER');","NAR('私の隣に並ぶと、カルヴォルンさんは当たり\n前のように歩幅を合わせてくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……この服、すごく似合ってる。なんて、\n言えないけど)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
