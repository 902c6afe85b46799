local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('話してごらんなさい。聞くだけなら、私にも\nできます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……コラムの原稿を、編集長に突き返された\nんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんに話すのは、ちょっと気が\n引けるけど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お城のことを書いたんです。タムリゼルさん\nから聞いた、天守の様子とか。');","KWA();","EEN('label3');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
