local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('‥‥');","KWA();","NAM('$OWNER');","NAR('編集長は書類に目を落としたまま動かない。\nペンの先だけが、こつこつと机を叩く。');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん。城跡特集のコラム、締め切り\nはいつだったかしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('昨日、です……。申し訳ありません。');","KWA();","NAM('ゼンブロート');","MES('謝罪は結構。原稿はどこまでできているの？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まだ、半分ほどです。');","KWA();","NAM('ゼンブロート');","MES('半分。それで、よく平気な顔をしていられる\nわね。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
