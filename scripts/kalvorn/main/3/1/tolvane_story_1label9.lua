local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f10_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('セスマイア殿、どうかそう引っ張らないでく\nださい。逃げはいたしませんから。');","KWA();","NAM('$OWNER');","NAR('腕を取られたまま居間に通されて、榊さんは\n困ったように笑った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(会社で見る榊さんと、まるで別の人みたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなの前だと、話し方まで変わるんだ)');","KWA();","EEN('label10');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
