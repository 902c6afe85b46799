local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('いいわ。聞くだけなら、聞いてあげる。');","KWA();","NAM('$OWNER');","NAR('編集長は腕を組むと、椅子の背にもたれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(落ち着いて。迷いは、今朝のお茶と一緒に\n飲み干してきた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんも、みんなも、待っていて\nくれるんだから)');","KWA();","EEN('NULL');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
