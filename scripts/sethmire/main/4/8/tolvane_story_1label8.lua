local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('編集長も、何を考えているんだか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('仕事ぶりが悪いと、言われました。');","KWA();","NAM('榊');","MES('俺は、君の企画書をいくつか読ませてもらっ\nたことがある。');","KWA();","NAM('榊');","MES('白紙に戻されるような中身じゃなかったよ。\nそれは俺が保証する。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん……)');","KWA();","EEN('label9');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
