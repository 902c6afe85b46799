local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('ええ、そうして。締め切りは明後日の朝。版\nを組み直せるのは、そこまでよ。');","KWA();","NAM('$OWNER');","NAR('編集長は赤ペンを置くと、初めてまっすぐに\nこちらを見た。');","KWA();","NAM('ゼンブロート');","MES('どこかで読んだような言葉は要らないの。あ\nなたにしか書けないものを持ってきなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私にしか、書けないもの……。');","KWA();","EEN('NULL');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
