local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_sup.png","chara/qk_03_f20_sup.png"],"sounds":["sound/qk_03_07H_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","PLA('1');","NAM('オルラヴィン');","MES('……ありがとう。その言葉が、僕のいちばん\nの土産だ。');","KWA();","NAM('$OWNER');","NAR('あの人は、今にも泣きそうな顔で笑った。');","KWA();","NAM('$OWNER');","NAR('それは、今まで見たどんな笑顔よりも、素直\nな笑顔だった。');","KWA();","STO('0');","EEN('label15');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
