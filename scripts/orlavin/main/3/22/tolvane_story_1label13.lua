local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('わかるって。伊達に同じ屋根の下で暮らして\nねえよ。');","KWA();","NAM('セスマイア');","MES('……ま、細かい話はあとでゆっくり聞くさ。');","KWA();","NAM('セスマイア');","MES('帰ったら、タムリゼルの作った飯があるぜ。\nあいつ、ずっと君を待ってたんだ。');","KWA();","EEN('NULL');"] ]]
function story_1100030022()
	setupResource(a)
	startScript(b)
end
story_1100030022()
