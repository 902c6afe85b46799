local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ここではね、誰も僕の家の名を知らない。');","KWA();","NAM('オルラヴィン');","MES('城では、何をしても家の名がついて回った。\nそれが、ここにはないんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんの家のこと、私は何も知\nらない)');","KWA();","NAM('オルラヴィン');","MES('だから、僕が僕として何ができるのか、自分\nの力で試してみたい。');","KWA();","NAM('オルラヴィン');","MES('誰かに与えられた役目じゃなくて、自分で選\nんだ道でね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもの柔らかい笑顔なのに、声だけが真\n剣だ)');","KWA();","EEN('label9');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
