local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f10_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('……そっか。軍師殿が四年探して見つからね\nえんじゃ、俺たちにも無理か。');","KWA();","NAM('セスマイア');","MES('いや、まだわかんねえよな。四人もいりゃ、\n何か手が……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、無理に明るくしようとし\nてる)');","KWA();","NAM('$OWNER');","NAR('誰も続きを言わないまま、湯のみから立つ湯\n気だけが揺れていた。');","KWA();","EEN('label2');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
