local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('そっか。あいつ、口が軽いな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('教えてください。何を隠しているんですか？');","KWA();","NAM('セスマイア');","MES('隠してて、悪かった。どう言えばいいのか、\nわからなくてさ。');","KWA();","NAM('セスマイア');","MES('……タムリゼルが、帰る方法を見つけた。');","KWA();","NAM('$OWNER');","NAR('窓の外で、稲妻が光った。');","KWA();","NAM('セスマイア');","MES('今夜の嵐だ。俺たちが落ちてきた夜と、同じ\n嵐が来る。');","KWA();","EEN('label18');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
