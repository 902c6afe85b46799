local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f6c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……あなたが選んでくださったと、蓮司から\n聞きました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気に入ってもらえたなら、嬉しいです。');","KWA();","NAM('$OWNER');","NAR('ふと見ると、タムリゼルさんの耳の先が、ほ\nんのりと赤くなっていた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
