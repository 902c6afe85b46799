local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('……そうだ。私は、誰かに届く文章を書きた\nかったんです。');","KWA();","NAM('$OWNER');","NAR('口に出してみると、長いこと忘れていた気持\nちが、胸の奥でかすかに灯った。');","KWA();","NAM('$OWNER');","NAR('けれど、誰に何を届けたいのか。その先は、\nまだ見えない。');","KWA();","EEN('label5');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
