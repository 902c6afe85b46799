local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('実を言えば、昨夜からずっと、落ち着かずに\nおりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが、ですか？');","KWA();","NAM('タムリゼル');","MES('誰に渡すものであれ、と申しましたが、あれ\nは半分強がりです。');","KWA();","NAM('タムリゼル');","MES('会社の方々に配るものかと思うと、気が気で\nはなかった。');","KWA();","NAM('タムリゼル');","MES('……不覚です。家臣にあるまじき、浅ましい\n心です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんでも、そんなふうに思うん\nだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('浅ましくなんか、ないです。');","KWA();","EEN('label6');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
