local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f2_sup.png"],"sounds":["sound/qk_02_01_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('……今朝の約束を破った口で言っても、説得\n力ないか。');","KWA();","NAM('セスマイア');","MES('でも、これだけは本当だ。ちゃんと覚えとい\nてくれよな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。覚えておきます。');","KWA();","NAM('$OWNER');","NAR('照れくさそうに笑うセスマイアさんの顔を、\n私はまっすぐに見られなかった。');","KWA();","NAM('$OWNER');","NAR('路地の先では、ビルの隙間から、まぶしい朝\nの光が差し込んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(命に懸けて、なんて。冗談みたいな言葉な\nのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしてだろう。この人が言うと、本当の\nことに聞こえる)');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
