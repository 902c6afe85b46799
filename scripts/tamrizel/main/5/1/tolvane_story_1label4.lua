local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('$LASTNAME殿。お目覚めですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの声……)');","KWA();","NAM('$OWNER');","NAR('声に続いて、控えめに戸を叩く音がする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('($LASTNAME殿、って。やっぱり、あの夜から\n呼び方が変わったままだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。まだ、まともに顔を見られな\nいのに)');","KWA();","NAM('$OWNER');","NAR('寝癖を押さえて戸を開けると、タムリゼルさ\nんは今朝も敷居の外に立っていた。');","KWA();","EEN('label5');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
