local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('君の作ったもんは、なんだって俺の宝物だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('宝物なんて、大げさです。');","KWA();","NAM('セスマイア');","MES('来年も、その次も、俺に作ってくれるか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。来年も、その次も。');","KWA();","NAM('$OWNER');","NAR('私がうなずくと、セスマイアさんは、マカロ\nンを箱に戻して脇に置いた。');","KWA();","EEN('label10');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
