local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('夜遅くにごめんね。君の寝顔を、もう少し見\nていてもいいかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう起きてます。寝顔なんて、見せません。');","KWA();","NAM('オルラヴィン');","MES('じゃあ、$FIRSTNAMEがもう一度眠るまで、ここ\nで待つよ。それならいいだろう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……だめと言っても、聞かないんでしょう。');","KWA();","NAM('$OWNER');","NAR('そう言いながらも、$FIRSTNAMEは僕を追い出そ\nうとはしなかった。');","KWA();","NAM('$OWNER');","NAR('布団の中で、冷えきった僕の足先に、やわら\nかな足がそっと触れる。');","KWA();","EEN('label23');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
