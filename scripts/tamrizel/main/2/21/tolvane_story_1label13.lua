local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('全部じゃないよ。あの夜のことは、俺もよく\n覚えていないんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('覚えていない……？');","KWA();","NAM('榊');","MES('身寄りもないこの時代で、最初の何年かは生\nきるだけで精一杯だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('十年も、ずっと一人で……。');","KWA();","NAM('榊');","MES('それでも、あの城の言い伝えだけは追いかけ\n続けたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それで、歴史雑誌の編集部に……。');","KWA();","EEN('label14');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
