local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('重たいだけの名前だと思っていたけど、君が\n持っていてくれるなら、好きになれそうだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう言ってもらえて、嬉しいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、これを見るたびに、オルラヴィンさんを\n思い出します。');","KWA();","EEN('label4');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
