local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……約束を、守ってくださるのですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。笑って見送るって、決めましたから。');","KWA();","NAM('$OWNER');","NAR('声が震えているのは、きっと寒さのせいだ。');","KWA();","NAM('タムリゼル');","MES('ひどい顔です。泣きながら笑う人を、私は初\nめて見ました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ひどいのは、どっちなの)');","KWA();","EEN('label8');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
