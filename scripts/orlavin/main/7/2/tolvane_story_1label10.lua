local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('編集長とは、うまく話せたみたいだね。顔を\n見ればわかるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。誤解も、すっかり解けました。');","KWA();","NAM('榊');","MES('よかった。俺のせいで、ずいぶん遠回りさせ\nてしまったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんのせいじゃないです。');","KWA();","NAM('榊');","MES('ありがとう。……それで、もう一つ。君に伝\nえておきたいことがあるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('伝えておきたいこと、ですか。');","KWA();","EEN('label11');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
