local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png","chara/qk_04e_lg_r.png","chara/qk_04_f9_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('……見ていられません。あの立ち回り、隙だ\nらけではありませんか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本物の武将が、時代劇にだめ出しを……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(作った人が聞いたら、泣いちゃいそう)');","KWA();","NAM('$OWNER');","NAR('画面の中では、悪役の侍が、背を向けた主人\n公へ忍び寄っていくところだった。');","KWA();","NAM('$OWNER');","NAR('その時、隣のセスマイアさんがすっと立ち上\nがった。');","KWA();","NAM('$OWNER');","NAR('止める間もなく、その手が腰の刀にかかる。');","KWA();","EEN('label9');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
