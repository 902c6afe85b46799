local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん。パルドリゴが、また撮影に呼んでくれ\nてね。');","KWA();","NAM('オルラヴィン');","MES('この前話した、雑誌の表紙の写真だよ。今夜\nは遅くなりそうなんだ。');","KWA();","NAM('オルラヴィン');","MES('君の会社の雑誌に僕が載るなんて、不思議な\n縁だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(同じ会社なのに。私は今日、原稿ひとつ書\nかせてもらえなかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごいですね……。私なんかより、ずっと会\n社の役に立ってます。');","KWA();","EEN('NULL');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
